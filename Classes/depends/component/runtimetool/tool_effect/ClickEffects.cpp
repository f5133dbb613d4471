// How a tool answers a tap. Where it hops, its shadow hops the other way.
#include "Classes/depends/component/runtimetool/tool_effect/ToolPose.h"

namespace game {
namespace {

constexpr float kShadowHop = -ToolPose::kHopHeight;

// An interrupted effect may have left the normal sprite dimmed, as Before_3 does, so it is made
// opaque again.
ToolPose settle(Tool* tool) { return ToolPose(tool).stop().opaque(Normal); }

}  // namespace

EFFECT(Click_1) {
  const ToolPose pose = settle(tool);
  // Locks only when the hop will run: the unlock is the last step of that run, and without it the
  // lock would stay.
  if (pose.sprite(Use)->isVisible()) pose.lock().run(Use, {pose.hop(Use), pose.unlock()});
}

EFFECT(Click_2) {
  const ToolPose pose = settle(tool).lock().hide(Normal).show(Select);
  pose.run(Select, {pose.hop(Use), pose.showing(Normal, Select), pose.unlock()});
}

EFFECT(Click_3) { settle(tool); }

EFFECT(Click_4) { Click_1().execute(tool, fromActive); }

EFFECT(ClickShadow_1) {
  const ToolPose pose = settle(tool).lock().show(Normal | Select);
  pose.run(Select, {pose.hop(Use)});
  pose.run(Normal, {pose.hop(Use, kShadowHop), pose.showing(Normal | Select), pose.unlock()});
}

EFFECT(ClickShadow_2) {
  const ToolPose pose = settle(tool);
  // Leaves before lock() for the same reason as Click_1.
  if (!pose.sprite(Use)->isVisible()) return;
  pose.lock().run(Use, {pose.hop(Use), pose.becomingOpaque(Normal)});
  // Both hops start together, and only this run carries the unlock, so one lock gets one unlock.
  pose.run(Select, {pose.hop(Select, kShadowHop), pose.unlock()});
}

EFFECT(ClickShadow_3) {
  const ToolPose pose = settle(tool).lock().show(Normal | Select);
  pose.run(Select, {pose.hop(Use), pose.unlock()});
}

}  // namespace game
