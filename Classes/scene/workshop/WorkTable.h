#pragma once

#include "Classes/ui/HBSprite.h"

namespace game {

// The table at the foot of the screen, with the one tool that lies on it. Every tool grows while it is dragged,
// glides home when it is let go and bounces when it is tapped; what it does besides is up to the step.
class WorkTable : public Sprite {
 public:
  struct ToolKind {
    const char* data;
    const char* picture;
    float restingHeight;  // as a share of the table's
    Vec2 responsePoint = kAnchorCenter;
    int responseCount = 0;
  };
  // Any of these may be empty. Targets are the tool's response rectangles.
  struct ToolHandlers {
    std::function<void()> onPickedUp = {}, onMoved = {}, onBackHome = {};
    std::function<void(int target)> onReached = {}, onRubbed = {};
  };

  static WorkTable* create() { return createObject<WorkTable>(); }
  bool init() override;

  // Exchanges the tool. Never null.
  HBSprite* putTool(const ToolKind& kind, ToolHandlers handlers);
  // Hides the tool, whose handlers are not called again.
  void putToolAway();
  // Empty while there is no tool.
  std::string getToolData() const { return tool_ ? tool_->getData() : ""; }
  void sendToolHome();

 private:
  void toolTouchCall(HBSprite::TouchEventType type);
  void toolRectCall(int rectId, HBSprite::RectEventType type);
  void toolClickEffect(Node* node, Vec2 origin);

  RefPtr<HBSprite> tool_;
  ToolHandlers handlers_;
};

}  // namespace game
