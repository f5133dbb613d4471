// How a tool answers the finger that lands on it.
#include "Classes/depends/component/runtimetool/tool_effect/ToolPose.h"

namespace game {

EFFECT(BeforeEffect_None) {}

EFFECT(Before_1) { ToolPose(tool).stop().showOnly(Select | Use).liftAndWiggle().follow(); }

EFFECT(Before_2) { Before_1().execute(tool, fromActive); }

EFFECT(BeforeEffect_3) {
  // The offset is zero, so the sprite lands where it started, after two hops of 0.25 seconds.
  ToolPose(tool).stop().showOnly(Select | Use).run(Use, {act::jumpBy(0.5f, {0, 0}, ToolPose::kHopHeight, 2)});
}

EFFECT(Before_3) {
  const ToolPose pose = ToolPose(tool).stop();
  // Only a tool that was hit itself is dimmed; a touch passed on to the active tool leaves its
  // opacity alone.
  if (!fromActive) pose.opacity(Normal, 150);
}

EFFECT(BeforeNext) { ToolPose(tool).stop().hide(Normal).opacity(Select, 160).show(Select); }

}  // namespace game
