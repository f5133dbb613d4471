#pragma once

#include "Classes/ui/touch/PixelTest.h"
#include "Classes/ui/touch/Touching.h"
#include "engine/scene/Sprite.h"

namespace game {

// A button that answers only on the solid pixels of its picture, so that irregular shapes can overlap.
class ShapButtonE : public Sprite, public UserData {
 public:
  enum class TouchEventType { BEGAN, LONG_TOUCH, MOVED, ENDED, ENDED_OUTSIDE, ENDED_INSIDE, CANCELED };
  using TouchCallback = std::function<void(ShapButtonE*, TouchEventType)>;

  // Null when the picture cannot be loaded.
  static ShapButtonE* create(const std::string& path) { return createObject<ShapButtonE>(path); }
  bool init(const std::string& path);

  void setTouchEventCallBack(TouchCallback callback) { touchCallback_ = std::move(callback); }
  float getLongTouchTime() const { return longTouchTime_; }
  void setLongTouchTime(float seconds) { longTouchTime_ = seconds; }

  bool setTextureAndImageData(const std::string& path) { return setPicture(path) && initImageData(path); }
  bool initImageData(const std::string& path) { return pixels_.load(path); }
  bool isTouchInImage(const Touch& touch) const { return pixels_.hits(convertToNodeSpace(touch.location)); }

 private:
  static constexpr uint8_t kLeastSolidAlpha = 26;

  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch&) { send(TouchEventType::MOVED); }
  void onTouchEnded(const Touch& touch);
  void onTouchCanceled(const Touch& touch);
  void longTouchCall() { send(TouchEventType::LONG_TOUCH); }
  void send(TouchEventType type);

  TouchCallback touchCallback_;
  LongPress longPress_{*this};
  PixelTest pixels_{kLeastSolidAlpha};
  float longTouchTime_ = 0.3f;
};

}  // namespace game
