/*
 * Registers the game's logics and defines the overrides that need more than a line. They differ
 * from their bases in small ways: which picture is painted, which brush is used, or when a move
 * counts. MyLogic_3 stands apart, as it collects the rectangles of its bones on a data refresh and
 * later looks up touches among them.
 */
#include "Classes/component/effect/MyLogic.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/depends/component/runtimetool/tool_core/Tool.h"
#include "Classes/util/StringHelper.h"
#include "engine/core/Log.h"

namespace game {
namespace {

constexpr float kSolidRate = 0.05f;

}  // namespace

REGISTER_RUNTIME(MyLogic_1);
REGISTER_RUNTIME(MyLogic_5);
REGISTER_RUNTIME(MyLogic_2);
REGISTER_RUNTIME(MyLogic_3);
REGISTER_RUNTIME(MyLogic_4);
REGISTER_RUNTIME(MyLogic_4_ex);
REGISTER_RUNTIME(MyLogic_4_s);
REGISTER_RUNTIME(MyLogic_4_s_alpha);
REGISTER_RUNTIME(MyLogic_e1);
REGISTER_RUNTIME(MyLogic_e4);
REGISTER_RUNTIME(MyLogic_e6);
REGISTER_RUNTIME(MyLogic_11);
REGISTER_RUNTIME(Logic_8_s);
REGISTER_RUNTIME(Logic_6_visiable);

void MyLogic_3::dataRefresh() {
  if (!expectArmature()) return;
  std::vector<std::string> names;
  StringHelper::splitWithForm(bean->boneName, &names);
  for (const std::string& name : names) {
    logInfo("bone name = %s", name.c_str());
    // A name without a bone is skipped, and the remaining names still count.
    if (const Bone* bone = armature->getBone(name)) addRect(*bone);
  }
}

void MyLogic_3::touchMove(Vec2 previous, Vec2) {
  // The point the finger came from is tested, so a move onto a bone is reported only with the next
  // move.
  if (const Bone* bone = boneAt(previous)) post(kLogicDone, bone->getName());
}

void MyLogic_4::updateIndex(int item) {
  Logic_10::updateIndex(item);
  useTargetImage();
}

void MyLogic_4_ex::updateIndex(int subFolder, int item) {
  index = item;
  // A target path of "lips", sub-folder 2 and item 5 give "makeup/lips/2/5.png".
  targetImage = format("makeup/%s/%d/%ld.png", bean->targetPath.c_str(), subFolder, index);
  useTargetImage();
}

void MyLogic_4_s::chooseBrush(ScribbleArmatureNode& canvas) {
  // The type comes from a virtual method, so a subclass can change the brush and keep the rest.
  canvas.useBrush(bean->brushPath, brushType());
  canvas.setBrushSolid(true, kSolidRate);
}

void MyLogic_11::touchEnd(Vec2 point) {
  useWipingBrush();
  Logic_11::touchEnd(point);
}

void Logic_6_visiable::touchMove(Vec2 previous, Vec2 current) {
  if (tool->getUseSprite()->isVisible()) Logic_6::touchMove(previous, current);
}

}  // namespace game
