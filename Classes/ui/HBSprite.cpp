/*
 * Turns one touch into a stream of events for the owner: begin, moves, end, click, long press, and
 * the sprite's meetings with its target rectangles. There are two modes: by bounding box, where
 * the sprite snaps to the finger and can be clicked, and by pixel, where it does neither. Being
 * disabled in mid-touch silences the moves and the end, but the long-press timer is still stopped.
 */
#include "Classes/ui/HBSprite.h"

#include "Classes/util/Callback.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr float kClickSeconds = 0.15f;
constexpr float kClickDistance = 5;

}  // namespace

bool HBSprite::init(const std::string& path) {
  if (!setPicture(path)) return false;
  bindTouches(this, Swallow::Yes, &HBSprite::touchBegan, &HBSprite::touchMoved, &HBSprite::touchEnded,
              &HBSprite::touchCanceled);
  screenSize_ = visibleSize();
  setResponsePoint(getAnchor());
  // Loaded even though pixel mode is off at first, so that it can be switched on later without
  // naming the picture again.
  initImageData(path);
  return true;
}

void HBSprite::setTextureAndImage(const std::string& path) {
  if (setPicture(path) && pixelAble_) initImageData(path);
}

bool HBSprite::touchBegan(const Touch& touch) {
  if (!getEventAble() || !isVisible() || !isInBoundingBox(*this, touch)) return false;
  const bool byPixel = pixelAble_;
  if (byPixel && !isTouchInImage(convertToNodeSpace(touch.location))) return false;

  if (!byPixel) snapToFinger(*this, inParentSpace(*this, touch.location));
  send(TouchEventType::BEGAN, &touch);
  longPress_.start([this] { longTouchCall(); });
  if (!byPixel) {
    touchFinished_ = false;
    // Taken after the snap to the finger, so that the jump itself does not count as movement.
    startPosition_ = getPosition();
    timers().once("click", kClickSeconds, [this] { clickCall(); });
  }
  return true;
}

void HBSprite::clickCall() {
  // Judged once, 0.15 seconds after the touch began. A release at 0.1 seconds with the sprite 3
  // points away is a click; a finger still down at 0.15 is not, however soon it lifts.
  if (touchFinished_ && glm::distance(getPosition(), startPosition_) <= kClickDistance) send(TouchEventType::CLICK);
}

void HBSprite::touchMoved(const Touch& touch) {
  if (!getEventAble()) return;
  if (getDragAble()) dragWith(touch);
  // MOVED goes out before the rectangle events, so what a handler sets on entering a target
  // outlasts this move.
  send(TouchEventType::MOVED, &touch);
  if (!rectCallback_) return;
  judgeMove();
  checkRectCloseEvent();
}

int HBSprite::isContainRect() const {
  const Vec2 center = getBoundingBox().center();
  return findRect([&](const Rect& rect) { return glm::distance(rect.center(), center) <= closeDistance_; });
}

// Reports changes only: NEAR once on coming close, then nothing until no rectangle is close, when
// FAR names the one that was entered first.
void HBSprite::checkRectCloseEvent() {
  const int id = isContainRect();
  if (id == kNoRect) {
    if (const auto wasNear = std::exchange(nearId_, {})) sendRectEvent(*wasNear, RectEventType::FAR);
  } else if (!nearId_) {
    nearId_ = id;
    sendRectEvent(id, RectEventType::NEAR);
  }
}

void HBSprite::finishTouch() {
  touchFinished_ = true;
  longPress_.stop();
}

void HBSprite::touchEnded(const Touch& touch) {
  finishTouch();
  if (!getEventAble()) return;
  send(TouchEventType::ENDED, &touch);
  send(isInBoundingBox(*this, touch) ? TouchEventType::ENDED_INSIDE : TouchEventType::ENDED_OUTSIDE, &touch);
  // The release is judged before the sprite is put back, while it is still where the finger left
  // it.
  sendIfInRect(RectEventType::RELEASE);
  adjustPostion();
}

void HBSprite::touchCanceled(const Touch& touch) {
  finishTouch();
  if (!getEventAble()) return;
  send(TouchEventType::CANCELED, &touch);
  adjustPostion();
}

void HBSprite::send(TouchEventType type, const Touch* touch) { callIfSet(touchCallback_, this, type, touch); }

void HBSprite::sendRectEvent(int id, RectEventType type) { callIfSet(rectCallback_, this, id, type); }

}  // namespace game
