// This game's variants of the library's effects.
#include "Classes/depends/component/runtimetool/tool_effect/ToolPose.h"

namespace game {
namespace {

constexpr float kQuick = 0.15f;

}  // namespace

EFFECT(DefaultShadow_8) {
  // The anchor as a share of the tool's size: for a tool of 100 x 80 and an anchor of (0.5, 0.5)
  // the use sprite is placed at (50, 40).
  const Vec2 sameSpot = tool->getContentSize().extent() * tool->getUseSprite()->getAnchor();
  ToolPose(tool).show(AllSprites).place(Use, sameSpot).shadowUse().save();
}

// Hops now and then until it is first used.
EFFECT(DefaultShadow_8_action) {
  constexpr float kRestSeconds = 7;
  // The resting pose is set and saved first, before any hopping starts.
  DefaultShadow_8().execute(tool, fromActive);
  const ToolPose pose(tool);
  // The pose is captured by value because the action runs long after this function has returned.
  // The negative height sends the select sprite the opposite way from the use sprite.
  const auto hop = [pose] { pose.run(Use, {pose.hop(Use)}).run(Select, {pose.hop(Select, -ToolPose::kHopHeight)}); };
  pose.run(Use, {act::forever(act::after(kRestSeconds, hop))});
}

EFFECT(DefaultNext_Scale) {
  // One breath takes 3 seconds: 1.5 up to full size and 1.5 down to 0.85.
  const Action breathe = act::forever(act::sequence({act::scaleTo(1.5f, 1.f), act::scaleTo(1.5f, 0.85f)}));
  const Vec2 topCenter = tool->getContentSize().extent() * Vec2(0.5f, 1);
  ToolPose(tool).show(Normal).hide(Select).run(Normal, {breathe}).place(Normal | Select, topCenter).save();
}

EFFECT(UsingShadow) {
  const ToolPose pose(tool);
  // Nothing is posed when the toggle answers false.
  if (pose.toggleActive(fromActive)) pose.stop().showOnly(Select | Use);
}

EFFECT(UsingShadow_Stone) { ToolPose(tool).stop().opaque(Use).show(Normal | Use).snapToFinger(); }

EFFECT(UsingShadow_3_d) { ToolPose(tool).stop().hide(Normal).show(Use).fadeOut(Select, kQuick).turn(-45, kQuick); }

EFFECT(UsingShadow_5_Lashes) {
  // The shared pose must come first, since it stops what was running; the fade started below would
  // otherwise be stopped with it.
  UsingShadow_Stone().execute(tool, fromActive);
  ToolPose(tool).fadeOut(Select, kQuick).sprite(Use)->setScale(1.5f);
}

EFFECT(ClickShadow) { ToolPose(tool).stop().showOnly(Select | Use); }

EFFECT(AfterShadow) {
  const ToolPose pose(tool);
  // A tool that is still active keeps its look from use.
  if (!pose.isActive()) pose.stop().showOnly(Normal);
}

// For a tool that is used up: the scene hides the use sprite, and a new one appears after a pause.
EFFECT(AfterShadow_delay) {
  constexpr float kReturnSeconds = 0.5f, kRestockSeconds = 1.5f;
  const ToolPose pose(tool);
  if (pose.isActive()) return;
  const auto restock = [tool, pose] {
    // Visibility is tested only once the sprite is home, so hiding it during the return counts
    // too. The sprite then reappears about 2 seconds after the release: 0.5 for the return and 1.5
    // for the pause.
    if (!pose.sprite(Use)->isVisible())
      tool->runAction(act::sequence({act::delay(kRestockSeconds), pose.showing(Use)}));
  };
  pose.stop().run(Use, {act::together({pose.goHome(Use, kReturnSeconds), act::scaleTo(kReturnSeconds, 1.f)}),
                        pose.showing(Normal, Select), act::call(restock)});
}

}  // namespace game
