#pragma once

#include "Classes/ui/touch/Draggable.h"
#include "Classes/ui/touch/Touching.h"
#include "engine/rig/Armature.h"
#include "engine/scene/Layer.h"

namespace game {

// An armature that swallows the touches inside a rectangle of its own space. It is not draggable until told so.
class HBArmature : public Armature, public Draggable, public PutBack, public UserData {
 public:
  // MOVED is sent only while it is draggable.
  enum class TouchEventType { BEGAN, LONG_TOUCH, MOVED, ENDED, ENDED_INSIDE, ENDED_OUTSIDE, CANCELED };
  using TouchCallback = std::function<void(HBArmature*, TouchEventType)>;

  // Null unless an armature of that name is loaded.
  static HBArmature* create(const std::string& name, const Rect& touchRect);
  bool init(const std::string& name, const Rect& touchRect);

  void setTouchEventCallBack(TouchCallback callback) { touchCallback_ = std::move(callback); }
  const Rect& getTouchRect() const { return touchRect_; }
  void setTouchRect(const Rect& rect);
  // Shows the touch rectangle in red. Switching this off only stops the overlay from following it.
  void setDebugMode(bool debugMode);
  void initDebugLayer();
  // Unlike a sprite, the armature is put back only when its owner asks.
  void adjustPostion();

 private:
  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);
  void onTouchCancelled(const Touch& touch);
  void longTouchCall() { send(TouchEventType::LONG_TOUCH); }
  bool isInTouchRect(const Touch& touch) const { return touchRect_.contains(convertToNodeSpace(touch.location)); }
  void send(TouchEventType type);

  TouchCallback touchCallback_;
  LongPress longPress_{*this};
  Rect touchRect_;
  RefPtr<ColorLayer> debugLayer_;
  bool debugMode_ = false;
};

}  // namespace game
