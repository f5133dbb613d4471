#pragma once

#include "Classes/ui/touch/TargetingSprite.h"

namespace game {

// An icon that jumps to every touch, wherever it begins and even while hidden, and follows it. It swallows nothing, so
// it can take over a press that began on something else. Entering the stage makes its anchor the response point.
class MoveIconSprite : public TargetingSprite {
 public:
  // BEGAN is never sent. ENDED is followed by ENDED_INSIDE or ENDED_OUTSIDE, and those by the rectangle's RELEASE.
  enum class TouchEventType { BEGAN, MOVED, ENDED, ENDED_INSIDE, ENDED_OUTSIDE, CANCELED };
  using TouchCallback = std::function<void(MoveIconSprite*, TouchEventType)>;
  using RectCallback = std::function<void(MoveIconSprite*, int rectId, RectEventType)>;

  // Null when the picture cannot be loaded.
  static MoveIconSprite* create(const std::string& path) { return createObject<MoveIconSprite>(path); }
  bool init(const std::string& path);
  void onEnter() override;

  void setTouchEventCallBack(TouchCallback callback) { touchCallback_ = std::move(callback); }
  void setRectEventCallBack(RectCallback callback) { rectCallback_ = std::move(callback); }

 private:
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  void touchCanceled(const Touch& touch);
  void send(TouchEventType type);
  void sendRectEvent(int id, RectEventType type) override;

  TouchCallback touchCallback_;
  RectCallback rectCallback_;
};

}  // namespace game
