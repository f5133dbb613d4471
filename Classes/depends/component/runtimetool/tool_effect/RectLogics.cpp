/*
 * Finds the bone under the tool and reports it through events. The rectangles are measured once in
 * dataRefresh and keyed by bone name, and each move looks up its previous point in them. Logic_5
 * gives up a rectangle once it is hit, while Logic_6 and Logic_8 keep theirs and can report a bone
 * again. Logic_7 needs no rectangles and posts the row's bone name.
 */
#include "Classes/depends/component/runtimetool/tool_effect/RectLogics.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "engine/particle/ParticleSystem.h"

namespace game {
namespace {

// A picture at 255 goes to 204, 153, 102 and 51, so four steps take it to kFaintest.
constexpr uint8_t kFadeStep = 51;
// Rubbing leaves a trace.
constexpr uint8_t kFaintest = 51;

}  // namespace

REGISTER_RUNTIME(OperateLogic_rect);
REGISTER_RUNTIME(Logic_5);
REGISTER_RUNTIME(Logic_6);
REGISTER_RUNTIME(Logic_7);
REGISTER_RUNTIME(Logic_8);

void OperateLogic_rect::dataRefresh() {
  OperateLogic::dataRefresh();
  if (!armature) return;
  // addRect does not overwrite, so without this the bones would keep their old places after a
  // refresh.
  rects.clear();
  // The row's name may stand anywhere in the bone's: "tooth" takes in "tooth_1" and "left_tooth".
  // An empty name matches every bone.
  for (const Bone* bone : armature->getBones())
    if (bone->getName().find(bean->boneName) != std::string::npos) addRect(*bone);
}

void OperateLogic_rect::addRect(const Bone& bone) {
  if (const Node* display = bone.getDisplay()) rects.try_emplace(bone.getName(), cornerRect(*display));
}

std::string OperateLogic_rect::isInRect(Vec2 point) const {
  // The map sorts names as text, so where two rectangles overlap "bone_10" wins over "bone_2".
  for (const auto& [name, rect] : rects)
    if (rect.contains(point)) return name;
  return kNoRect;
}

Bone* OperateLogic_rect::boneAt(Vec2 point) const {
  const std::string name = isInRect(point);
  return armature && name != kNoRect ? armature->getBone(name) : nullptr;
}

void OperateLogic_rect::finishBone(const Bone& bone, uint8_t opacity) const {
  if (Node* display = bone.getDisplay()) display->setOpacity(opacity);
  post(kLogicDone, bone.getName());
}

void Logic_5::touchMove(Vec2 previous, Vec2 current) {
  OperateLogic_rect::touchMove(previous, current);
  const Bone* bone = boneAt(previous);
  if (!bone) return;
  // Taken out before the report, so that a listener already finds the bone gone from the
  // rectangles.
  rects.erase(bone->getName());
  finishBone(*bone, 255);
}

void Logic_6::touchMove(Vec2 previous, Vec2 current) {
  OperateLogic_rect::touchMove(previous, current);
  if (const Bone* bone = boneAt(previous)) finishBone(*bone, 0);
}

void Logic_8::touchMove(Vec2 previous, Vec2) {
  const Bone* bone = boneAt(previous);
  // Only moves on a bone count, and the count carries over from one bone to the next. With 42
  // moves per step, 41 return here and the 42nd goes on.
  if (!bone || ++moveCount < movesPerStep_) return;
  moveCount = 0;
  const RefPtr<Node> display = bone->getDisplay();  // a listener may give the bone another
  if (!display || display->getOpacity() <= kFaintest) return;
  post(kLogicDone, bone->getName());
  burst(previous);
  // The subtraction is done in int, so an opacity of 0 gives -51 and is raised to 0 instead of
  // wrapping round to 205.
  display->setOpacity(std::max(display->getOpacity() - kFadeStep, 0));  // a listener may have hidden it
}

void Logic_8::burst(Vec2 point) const {
  ParticleSystem* sparks = node && !bean->particle.empty() ? ParticleSystem::create(bean->particle) : nullptr;
  if (!sparks) return;
  // Nobody keeps a pointer to the sparks, so they have to remove themselves.
  sparks->setRemovesWhenFinished(true);
  sparks->setPosition(point);
  node->addChild(sparks);
}

void Logic_7::touchDown(Vec2 point) {
  OperateLogic::touchDown(point);
  post(kLogicBegin);
}

void Logic_7::touchMove(Vec2 previous, Vec2 current) {
  OperateLogic::touchMove(previous, current);
  post(kLogicMove);
}

void Logic_7::touchEnd(Vec2 point) {
  OperateLogic::touchEnd(point);
  post(kLogicDone);
}

void Logic_7::touchClick(Vec2 point) {
  OperateLogic::touchClick(point);
  post(kLogicClick);
}

}  // namespace game
