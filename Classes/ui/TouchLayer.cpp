/*
 * Turns the touches on one area into callback events. A touch must be inside the bounding box to
 * begin or to report its end, while moves and cancels are passed on wherever they happen.
 */
#include "Classes/ui/TouchLayer.h"

#include "Classes/util/Callback.h"

namespace game {

bool TouchLayer::init(Size size, Color color) {
  setFill(color);
  setContentSize(size);
  setIgnoresAnchor(false);
  bindTouches(this, Swallow::No, &TouchLayer::touchBegan, &TouchLayer::touchMoved, &TouchLayer::touchEnded,
              &TouchLayer::touchCanceled);
  return true;
}

bool TouchLayer::sendIfInside(const Touch& touch, TouchEventType type) {
  if (!isInBoundingBox(*this, touch)) return false;
  send(type);
  return true;
}

void TouchLayer::send(TouchEventType type) { callIfSet(touchCallback_, this, type); }

}  // namespace game
