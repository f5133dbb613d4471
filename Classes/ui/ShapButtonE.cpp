#include "Classes/ui/ShapButtonE.h"

#include "Classes/util/Callback.h"

namespace game {

bool ShapButtonE::init(const std::string& path) {
  bindTouches(this, Swallow::Yes, &ShapButtonE::onTouchBegan, &ShapButtonE::onTouchMoved, &ShapButtonE::onTouchEnded,
              &ShapButtonE::onTouchCanceled);
  return setTextureAndImageData(path);
}

bool ShapButtonE::onTouchBegan(const Touch& touch) {
  if (!isInBoundingBox(*this, touch) || !isTouchInImage(touch)) return false;
  send(TouchEventType::BEGAN);
  longPress_.start([this] { longTouchCall(); }, longTouchTime_);
  return true;
}

void ShapButtonE::onTouchEnded(const Touch& touch) {
  longPress_.stop();
  send(TouchEventType::ENDED);
  send(isInBoundingBox(*this, touch) ? TouchEventType::ENDED_INSIDE : TouchEventType::ENDED_OUTSIDE);
}

void ShapButtonE::onTouchCanceled(const Touch&) {
  longPress_.stop();
  send(TouchEventType::CANCELED);
}

void ShapButtonE::send(TouchEventType type) { callIfSet(touchCallback_, this, type); }

}  // namespace game
