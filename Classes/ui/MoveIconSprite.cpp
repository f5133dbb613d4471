#include "Classes/ui/MoveIconSprite.h"

#include "Classes/util/Callback.h"

namespace game {

bool MoveIconSprite::init(const std::string& path) {
  if (!setPicture(path)) return false;
  bindTouches(this, Swallow::No, &MoveIconSprite::touchBegan, &MoveIconSprite::touchMoved, &MoveIconSprite::touchEnded,
              &MoveIconSprite::touchCanceled);
  return true;
}

void MoveIconSprite::onEnter() {
  TargetingSprite::onEnter();
  if (getParent()) setResponsePoint(getAnchor());
}

bool MoveIconSprite::touchBegan(const Touch& touch) {
  if (getEventAble()) setPosition(inParentSpace(*this, touch.location));
  return getEventAble();
}

void MoveIconSprite::touchMoved(const Touch& touch) {
  if (!getEventAble() || !getDragAble()) return;
  dragWith(touch);
  send(TouchEventType::MOVED);
  if (rectCallback_) judgeMove();
}

void MoveIconSprite::touchEnded(const Touch& touch) {
  if (!getEventAble()) return;
  send(TouchEventType::ENDED);
  send(isInBoundingBox(*this, touch) ? TouchEventType::ENDED_INSIDE : TouchEventType::ENDED_OUTSIDE);
  sendIfInRect(RectEventType::RELEASE);
}

void MoveIconSprite::touchCanceled(const Touch&) {
  if (getEventAble()) send(TouchEventType::CANCELED);
}

void MoveIconSprite::send(TouchEventType type) { callIfSet(touchCallback_, this, type); }

void MoveIconSprite::sendRectEvent(int id, RectEventType type) { callIfSet(rectCallback_, this, id, type); }

}  // namespace game
