// How a tool leaves the tray when its use starts.
#include "Classes/depends/component/runtimetool/tool_effect/ToolPose.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr float kQuick = 0.15f, kSlow = 0.3f;

// The normal sprite stays behind in the tray, and the select sprite fades.
ToolPose leaveNormal(Tool* tool, float seconds) {
  return ToolPose(tool).stop().show(Normal | Use).fadeOut(Select, seconds);
}

// Nothing stays behind.
ToolPose leaveNothing(Tool* tool, float seconds) {
  // Here the select sprite vanishes at once, and it is the normal one that fades.
  return ToolPose(tool).stop().showOnly(Normal | Use).fadeOut(Normal, seconds);
}

}  // namespace

EFFECT(Using_1) { ToolPose(tool).stop().showOnly(Use).follow(); }

EFFECT(Using_2) { ToolPose(tool).opaque(Normal).showOnly(Normal | Use).follow(); }

EFFECT(Using_3) {
  const ToolPose pose(tool);
  // A tap on a tool that is active already gets false here, and the sprites stay as they are.
  if (pose.toggleActive(fromActive)) pose.stop().showOnly(Select | Use).liftAndWiggle().follow();
}

// Which sprites are visible does not change. The normal one gets back the full opacity that a fade
// such as pulse() may have taken.
EFFECT(Using_4) { ToolPose(tool).stop().opaque(Normal).turn(-90, kSlow); }

EFFECT(Using_5) { ToolPose(tool).stop().opaque(Normal).turn(-45, kSlow); }

EFFECT(Using_6) { ToolPose(tool).stop().showOnly(Use).turn(-45, kSlow); }

EFFECT(UsingShadow_3) { leaveNormal(tool, kQuick).turn(-45, kQuick); }

EFFECT(UsingShadow_4) { ToolPose(tool).stop().opaque(Use).show(Use).hide(Select).fadeOut(Normal, kSlow).follow(); }

EFFECT(UsingShadow_5) { leaveNormal(tool, kQuick).opaque(Use).snapToFinger(); }

// The turn is over in 0.15 seconds, halfway through the select sprite's fade.
EFFECT(UsingShadow_6) { leaveNormal(tool, kSlow).turn(45, kQuick); }

EFFECT(UsingShadow_7) { leaveNothing(tool, kSlow).turn(-45, kSlow); }

EFFECT(UsingShadow_8) { leaveNothing(tool, kQuick).turn(45, kQuick); }

EFFECT(UsingShadow_9) { leaveNothing(tool, kSlow).turn(-120, kQuick); }

EFFECT(UsingShadow_10) {
  const ToolPose pose(tool);
  if (!pose.toggleActive(fromActive)) return;
  // The sprites are placed in the tool's own coordinates, so the middle of the screen has to be
  // converted.
  pose.stop().show(Select | Use).place(Use, tool->convertToNodeSpace(visibleSize().center()));
  // Two separate runs make the sprite rise and sway at the same time, whereas liftAndWiggle() does
  // one after the other.
  pose.run(Select, {act::moveTo(0.4f, pose.origin(Select) + Vec2(0, 40))}).run(Select, {ToolPose::wiggle(20, 0.5f)});
  // The fade takes 0.6 of the 0.8 seconds, so the sprite is gone before it has finished sinking.
  pose.run(Normal, {act::moveTo(0.8f, pose.origin(Normal) + Vec2(0, -5))}).fadeOut(Normal, 0.6f);
}

EFFECT(UsingShadow_11) { leaveNormal(tool, kQuick).turn(-90, kQuick); }

}  // namespace game
