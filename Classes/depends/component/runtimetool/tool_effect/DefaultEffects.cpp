// How a tool's sprites lie in the tray. In the "Shadow" family one of them is the shadow of another.
#include "Classes/depends/component/runtimetool/tool_effect/ToolPose.h"

namespace game {
namespace {

constexpr Vec2 kTopCenter{0.5f, 1}, kBottomCenter{0.5f, 0};

// The use sprite stands on the tool's base line, with its anchor at `x`.
void standUseAt(Tool* tool, float x) {
  ToolPose(tool).showOnly(Normal | Use).place(Use, {x, tool->getUseSprite()->getAnchorInPoints().y}).save();
}

}  // namespace

EFFECT(Default_1) { ToolPose(tool).save(); }

EFFECT(Default_2) { standUseAt(tool, tool->getContentSize().width); }

EFFECT(Default_3) {
  constexpr float kGap = 5;
  standUseAt(tool, tool->getContentSize().width + kGap + tool->getUseSprite()->getAnchorInPoints().x);
}

EFFECT(Default_4) { ToolPose(tool).showOnly(Normal | Use).align(Use, kAnchorCenter).save(); }

EFFECT(DefaultShadow_1) { ToolPose(tool).show(Normal | Select).save(); }

EFFECT(DefaultShadow_3) { ToolPose(tool).show(AllSprites).align(Select | Use, kAnchorCenter).save(); }

EFFECT(DefaultShadow_4) {
  ToolPose(tool).place(Use, tool->getSelectSprite()->getPosition()).show(Normal | Select).save();
}

EFFECT(DefaultShadow_6) { ToolPose(tool).show(AllSprites).align(Use, kTopCenter).shadowUse().save(); }

EFFECT(DefaultShadow_7) { ToolPose(tool).show(AllSprites).align(Select, kTopCenter).align(Use, kBottomCenter).save(); }

EFFECT(DefaultNext) { ToolPose(tool).show(Normal).hide(Select).pulse().save(); }

}  // namespace game
