// How a tool returns to the tray when its use ends.
#include "Classes/depends/component/runtimetool/tool_effect/ToolPose.h"

namespace game {
namespace {

constexpr float kReturnSeconds = 0.5f, kStraightenSeconds = 0.3f;

Action straighten(float seconds = kStraightenSeconds) { return act::rotateTo(seconds, 0); }

Action useReturnsUpright(ToolPose pose, float seconds = kReturnSeconds) {
  // Both run at once, so this lasts as long as the longer one: 0.5 seconds by default, with the
  // sprite upright after 0.3.
  return act::together({pose.goHome(Use, seconds), straighten()});
}

// The use sprite vanishes, and the select sprite sinks back and gives way to the normal one.
void lowerSelect(ToolPose pose, Action atEnd) {
  // Though hidden, the use sprite still travels home, so that it is in place when it is next
  // shown.
  pose.stop().hide(Use).run(Use, {pose.goHome(Use, kStraightenSeconds)});
  pose.run(Select, {straighten(), pose.goHome(Select, kReturnSeconds), pose.showing(Normal, Select), std::move(atEnd)});
}

}  // namespace

EFFECT(After_1) {
  const ToolPose pose = ToolPose(tool).lock();
  // The unlock closes the select sprite's run, so the lock lasts for 0.3 + 0.5 = 0.8 seconds.
  lowerSelect(pose, pose.unlock());
}

EFFECT(After_2) {
  const ToolPose pose = ToolPose(tool).lock().stop();
  pose.run(Use, {pose.goHome(Use, kReturnSeconds), pose.showing(Normal, Use), pose.unlock()});
}

EFFECT(After_3) {
  const ToolPose pose = ToolPose(tool).stop().opaque(Normal);
  pose.run(Use, {pose.goHome(Use, kReturnSeconds)});
}

EFFECT(After_4) {
  const ToolPose pose(tool);
  // A tool that is active keeps its pose. The empty delay merely fills `atEnd`, as no lock was
  // taken.
  if (!pose.isActive()) lowerSelect(pose, act::delay(0));
}

EFFECT(After_5) {
  const ToolPose pose = ToolPose(tool).lock().stop().opaque(Normal);
  pose.run(Use, {useReturnsUpright(pose), pose.unlock()});
}

EFFECT(After_6) {
  const ToolPose pose = ToolPose(tool).lock().stop().opaque(Normal);
  pose.run(Use, {useReturnsUpright(pose), pose.showing(Normal, Use), pose.unlock()});
}

EFFECT(AfterShadow_1) {
  // The normal sprite fades in over the same 0.3 seconds in which the use sprite goes home.
  const ToolPose pose = ToolPose(tool).lock().stop().run(Normal, {act::fadeIn(kStraightenSeconds)});
  pose.run(Use, {useReturnsUpright(pose, kStraightenSeconds), pose.showing(Normal | Select, Use),
                 pose.becomingOpaque(Select), pose.unlock()});
}

EFFECT(AfterShadow_2) {
  constexpr float kQuick = 0.2f;
  const ToolPose pose(tool);
  if (pose.isActive()) return;
  pose.stop().hide(Use).run(Use, {pose.goHome(Use, kQuick)});
  pose.run(Select, {straighten(kQuick), pose.goHome(Select, kQuick)});
  // The fade outlasts the rest: 0.9 seconds, against 0.5 for the way home and 0.2 + 0.2 for the
  // select sprite.
  pose.run(Normal, {act::together({pose.goHome(Normal, kReturnSeconds), act::fadeIn(0.9f)})});
}

EFFECT(AfterShadow_4) {
  // Comes first, since it stops what is running and would cut short a fade started before it.
  After_5().execute(tool, fromActive);
  ToolPose(tool).run(Select, {act::fadeIn(kStraightenSeconds)});
}

// Undoes BeforeNext, which hid the normal sprite and dimmed the select sprite.
EFFECT(AfterNext) { ToolPose(tool).stop().opaque(Normal | Select).show(Normal).hide(Select).pulse(); }

}  // namespace game
