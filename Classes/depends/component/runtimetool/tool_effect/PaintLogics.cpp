/*
 * Turns strokes into paint on the canvas of the row's bone. Logic_1 finds or installs its canvas
 * at touch down and holds it weakly for the moves that follow, whereas Logic_10 installs one when
 * it gets its data and asks the bone again at each use. A canvas found at touch down is given the
 * tool's own picture and brush and is listed as a result. Clearing empties that list and fades the
 * canvas.
 */
#include "Classes/depends/component/runtimetool/tool_effect/PaintLogics.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "engine/core/Log.h"

namespace game {
namespace {

void clearCanvas(ScribbleArmatureNode* canvas) {
  constexpr float kFadeSeconds = 0.3f;
  // Both callers can pass null, so this test has to come before the canvas is dereferenced.
  if (isOnItsBone(canvas)) fadeCanvasOut(*canvas, kFadeSeconds);
}

}  // namespace

REGISTER_RUNTIME(Logic_1);
REGISTER_RUNTIME(Logic_9);
REGISTER_RUNTIME(Logic_MakeUp);
REGISTER_RUNTIME(Logic_10);
REGISTER_RUNTIME(Logic_12);

void Logic_1::dataRefresh() {
  OperateLogic::dataRefresh();
  expectArmature();
}

void Logic_1::touchDown(Vec2 point) {
  OperateLogic::touchDown(point);
  if (!getBone()) return;
  canvas = getCanvas();
  if (!canvas) {
    canvas = installCanvas(*getBone(), bean->targetPath, bean->brushPath);
    return;
  }
  // Another tool may have used this canvas since the last touch, so picture and brush are set
  // again each time.
  canvas->useTarget(bean->targetPath);
  canvas->useBrush(bean->brushPath, Scribble::BrushType::Replace);
  canvas->setBrushSolid(true, 1);
  canvas->setBrushAlphaTestValue(0);
  addResult(canvas);
}

void Logic_1::touchMove(Vec2 previous, Vec2 current) {
  OperateLogic::touchMove(previous, current);
  paintStroke(canvas, previous, current);
}

void Logic_1::clearResults() {
  results.clear();
  clearCanvas(canvas);
}

void Logic_9::touchEnd(Vec2 point) {
  Logic_1::touchEnd(point);
  clearResults();
}

void Logic_10::dataRefresh() {
  Logic_MakeUp::dataRefresh();
  if (!expectArmature()) return;
  if (!getBone()) return logError("逻辑要操作的骨骼不存在：%s", bean->boneName.c_str());
  // The qualified call skips any override in a derived class. It rebuilds the path because the row
  // may have changed while the index stayed.
  Logic_10::updateIndex(index);
  // A canvas that is there already keeps its paint; canvasInstalled runs just for a new one.
  if (getCanvas()) return;
  if (auto* canvas = installCanvas(*getBone(), targetImage, bean->brushPath)) canvasInstalled(*canvas);
}

void Logic_10::updateIndex(long item) {
  index = item;
  // With the target path "lip" and item 2 this gives "makeup/lip/2.png". The canvas does not see
  // it until useTargetImage.
  targetImage = format("makeup/%s/%ld.png", bean->targetPath.c_str(), index);
}

void Logic_10::touchDown(Vec2 point) {
  Logic_MakeUp::touchDown(point);
  ScribbleArmatureNode* canvas = getCanvas();
  if (!canvas) return;
  useTargetImage();
  chooseBrush(*canvas);
  addResult(canvas);
}

void Logic_10::useTargetImage() const {
  if (ScribbleArmatureNode* canvas = getCanvas()) canvas->useTarget(targetImage);
}

void Logic_10::chooseBrush(ScribbleArmatureNode& canvas) {
  canvas.useBrush(Scribble::BrushType::Replace);
  canvas.setBrushSolid(true, 1);
}

void Logic_10::touchMove(Vec2 previous, Vec2 current) {
  Logic_MakeUp::touchMove(previous, current);
  // Looked up at each move, since the bone may show something else by now.
  paintStroke(getCanvas(), previous, current);
}

void Logic_10::clearResults() {
  results.clear();
  clearCanvas(getCanvas());
}

}  // namespace game
