/*
 * These two touch logics rub paint off bone canvases with a Wipe brush. Logic_2 lays its own
 * coating in dataRefresh; its touchDown starts a timer that repeats the current stroke, touchMove
 * shifts that stroke's ends, and touchEnd stops the timer. Logic_11 brings no coating: it parses
 * its bone list in dataRefresh, gathers the canvases again at each touch down and paints straight
 * from touchMove.
 */
#include "Classes/depends/component/runtimetool/tool_effect/WipeLogics.h"

#include <algorithm>
#include <ranges>

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/util/StringHelper.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace game {
namespace {

constexpr float kWearInterval = 0.05f;
// The share of the paint that each dab of a gradual wipe takes, under the brush's fully opaque pixels only.
constexpr float kWearRate = 0.1f;
constexpr float kOpaqueOnly = 0.99f;

}  // namespace

REGISTER_RUNTIME(Logic_2);
REGISTER_RUNTIME(Logic_11);

void Logic_2::dataRefresh() {
  OperateLogic::dataRefresh();
  if (!expectArmature() || !getBone() || !textures().load(bean->targetPath)) return;
  ScribbleArmatureNode* canvas = getCanvas();
  // A canvas that is already on the bone is kept, so a later refresh coats it again instead of
  // installing a second one.
  if (!canvas) canvas = installCanvas(*getBone(), bean->targetPath, bean->brushPath);
  if (canvas) coatCanvas(*canvas, bean->targetPath, bean->brushPath);
}

void Logic_2::touchDown(Vec2 point) {
  OperateLogic::touchDown(point);
  if (ScribbleArmatureNode* canvas = getCanvas()) {
    canvas->useBrush(bean->brushPath, Scribble::BrushType::Wipe);
    canvas->setBrushSolid(false, kWearRate);
    canvas->setBrushAlphaTestValue(kOpaqueOnly);
    // With both ends on the touch point, the ticks before the first move dab there and not along
    // the previous touch's stroke.
    strokeFrom = strokeTo = point;
    // Painting from the timer lets a resting finger go on wearing the paint, at about 20 strokes a
    // second.
    paintTimer_.every("paint", kWearInterval, [this](float) { schdulePaint(); });
  }
  post(kLogicBegin);
}

void Logic_2::touchMove(Vec2 previous, Vec2 current) {
  OperateLogic::touchMove(previous, current);
  strokeFrom = previous;
  strokeTo = current;
}

void Logic_2::touchEnd(Vec2 point) {
  OperateLogic::touchEnd(point);
  paintTimer_.cancelAll();
  post(kLogicDone);
}

void Logic_11::dataRefresh() {
  OperateLogic::dataRefresh();
  if (expectArmature() && StringHelper::splitWithForm(bean->boneName, &pendingBones)) addScibbleNodeByName();
}

// Bones gain and lose their canvases between strokes, so they are all asked afresh.
void Logic_11::addScibbleNodeByName() {
  canvases.clear();
  if (!armature) return;
  for (const std::string& name : pendingBones | std::views::reverse) {
    logInfo("bone name = %s", name.c_str());
    if (auto* canvas = armature->getDisplay<ScribbleArmatureNode>(name)) addScibbleNode(canvas);
  }
}

void Logic_11::addScibbleNode(ScribbleArmatureNode* canvas) {
  // The projection compares plain pointers. A bone that is listed twice yields its canvas once, or
  // touchMove would paint each stroke on it twice.
  if (std::ranges::find(canvases, canvas, &WeakPtr<ScribbleArmatureNode>::get) == canvases.end())
    canvases.push_back(canvas);
}

void Logic_11::useWipingBrush() {
  for (ScribbleArmatureNode* canvas : canvases) {
    if (!isOnItsBone(canvas)) continue;
    canvas->useBrush(bean->brushPath, Scribble::BrushType::Wipe);
    // A full share, against the 0.1 of Logic_2, so no timer has to repeat the stroke.
    canvas->setBrushSolid(false, 1);
  }
}

void Logic_11::touchDown(Vec2 point) {
  OperateLogic::touchDown(point);
  addScibbleNodeByName();
  useWipingBrush();
  post(kLogicBegin);
}

void Logic_11::touchMove(Vec2 previous, Vec2 current) {
  OperateLogic::touchMove(previous, current);
  for (ScribbleArmatureNode* canvas : canvases) paintStroke(canvas, previous, current);
}

void Logic_11::touchEnd(Vec2 point) {
  OperateLogic::touchEnd(point);
  post(kLogicDone);
}

}  // namespace game
