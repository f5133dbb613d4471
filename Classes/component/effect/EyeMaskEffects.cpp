// A tool that holds a left and a right eye mask, and hands out the one on the side that is touched.
#include "Classes/depends/component/runtimetool/tool_effect/ToolPose.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// The masks' node tags, which are also the numbers of their pictures.
constexpr int kLeft = 1, kRight = 2;
constexpr int kMaskKinds = 4;
constexpr uint8_t kPresentAbove = 200;

// Each tool that is laid out gets the next kind.
int nextMaskKind = 1;

}  // namespace

EFFECT(DefaultEyeMask) {
  for (const int side : {kLeft, kRight}) {
    Sprite* mask = Sprite::create(format("spa/eye_mask%d_s%d.png", nextMaskKind, side));
    if (!mask) continue;
    mask->setPosition(tool->getContentSize().center());
    tool->addChild(mask, Tool::kNormalZ, side);
  }
  nextMaskKind = nextMaskKind % kMaskKinds + 1;
  ToolPose(tool).show(Normal | Select).save();
}

EFFECT(UsingEyeMask) {
  const ToolPose pose = ToolPose(tool).opaque(Normal).followIn(0.15f);
  const auto& touch = tool->getCurrentTouch();
  if (!touch) return;
  const bool onRight = tool->convertToNodeSpace(touch->location).x >= tool->getContentSize().width / 2;
  Node* mask = tool->getChildByTag(onRight ? kRight : kLeft);
  if (!mask || !mask->isVisible()) return;
  mask->setOpacity(0);
  pose.show(AllSprites).opaque(Use);
}

EFFECT(AfterEyeMask) {
  ToolPose(tool).stop().opaque(Normal).place(Use, tool->getOriginUse()).hide(Use);
  for (const int side : {kLeft, kRight})
    if (Node* mask = tool->getChildByTag(side)) mask->setOpacity(255);
}

EFFECT(ClickEyeMask) {
  const ToolPose pose = ToolPose(tool).stop();
  for (const int side : {kLeft, kRight}) {
    Node* mask = tool->getChildByTag(side);
    if (!mask || mask->getOpacity() <= kPresentAbove) continue;
    pose.lock();
    mask->runAction(act::sequence({pose.hop(Use), pose.unlock()}));
  }
}

}  // namespace game
