/*
 * Adds touch handling to an armature, limited to a rectangle in its own coordinates, which
 * therefore moves and scales with it. A touch that begins inside starts the long-press timer, and
 * each stage is reported through one callback. An optional coloured overlay shows the rectangle.
 */
#include "Classes/ui/HBArmature.h"

#include "Classes/util/Callback.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr Color kDebugColor{255, 0, 0, 180};
constexpr int kDebugZ = 200;

}  // namespace

HBArmature* HBArmature::create(const std::string& name, const Rect& touchRect) {
  return createObject<HBArmature>(name, touchRect);
}

bool HBArmature::init(const std::string& name, const Rect& touchRect) {
  if (!Armature::init(name)) return false;
  touchRect_ = touchRect;
  setDragAble(false);
  bindTouches(this, Swallow::Yes, &HBArmature::onTouchBegan, &HBArmature::onTouchMoved, &HBArmature::onTouchEnded,
              &HBArmature::onTouchCancelled);
  return true;
}

void HBArmature::setTouchRect(const Rect& rect) {
  touchRect_ = rect;
  // The overlay has its own copy of the position and size, so a new rectangle must be passed on to
  // it.
  if (debugMode_) initDebugLayer();
}

void HBArmature::setDebugMode(bool debugMode) {
  debugMode_ = debugMode;
  if (debugMode_) initDebugLayer();
}

void HBArmature::initDebugLayer() {
  // The layer is made once; later calls only move and resize it.
  if (!debugLayer_) {
    debugLayer_ = ColorLayer::create(kDebugColor);
    // The anchor has to count, so that the layer's bottom left corner lands on the rectangle's
    // origin.
    debugLayer_->setIgnoresAnchor(false);
    debugLayer_->setAnchor(kAnchorBottomLeft);
    addChild(debugLayer_, kDebugZ);
  }
  debugLayer_->setPosition(touchRect_.origin);
  debugLayer_->setContentSize(touchRect_.size);
}

void HBArmature::adjustPostion() { putBack(*this, visibleSize()); }

bool HBArmature::onTouchBegan(const Touch& touch) {
  if (!isInTouchRect(touch)) return false;
  send(TouchEventType::BEGAN);
  longPress_.start([this] { longTouchCall(); });
  return true;
}

void HBArmature::onTouchMoved(const Touch& touch) {
  if (!getDragAble()) return;
  // The armature moves first, so the callback finds it at its new place.
  followFinger(*this, touch.previous, touch.delta());
  send(TouchEventType::MOVED);
}

void HBArmature::onTouchEnded(const Touch& touch) {
  // Stopped before anything is sent, so that no LONG_TOUCH can follow the end of the touch.
  longPress_.stop();
  send(TouchEventType::ENDED);
  send(isInTouchRect(touch) ? TouchEventType::ENDED_INSIDE : TouchEventType::ENDED_OUTSIDE);
}

void HBArmature::onTouchCancelled(const Touch&) {
  longPress_.stop();
  send(TouchEventType::CANCELED);
}

void HBArmature::send(TouchEventType type) { callIfSet(touchCallback_, this, type); }

}  // namespace game
