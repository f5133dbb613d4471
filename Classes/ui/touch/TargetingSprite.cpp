/*
 * Keeps a list of world rectangles and turns the movement of the judge point into events about
 * them. judgeMove() looks the point up and reports through sendRectEvent(), which a subclass
 * supplies. Between moves it remembers the rectangle entered and the number of moves made inside.
 */
#include "Classes/ui/touch/TargetingSprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/rig/Bone.h"

namespace game {

void TargetingSprite::onEnter() {
  Sprite::onEnter();
  if (getParent()) parentOrigin_ = getParent()->getWorldBounds().origin;
}

Vec2 TargetingSprite::getJudgePosition() const {
  // With size 100, anchor 0.5 and response point 1, the judge point lies 50 beyond the position on
  // that axis.
  return parentOrigin_ + getPosition() + getContentSize().extent() * (responsePoint_ - getAnchor());
}

bool TargetingSprite::addTarget(const Rect& rect, Node* node) {
  // Only the rectangles are compared, so a second node with equal bounds is refused too.
  if (isContainRect(rect)) return false;
  targets_.push_back({rect, node});
  return true;
}

void TargetingSprite::addResponseRect(const Rect& rect) {
  if (!addTarget(rect, nullptr)) logInfo("This rect is already exist. Please do not add it again!");
}

void TargetingSprite::addResponseRectByNode(Node* node) {
  if (node) addTarget(node->getWorldBounds(), node);
}

void TargetingSprite::addResponseRectByBone(Bone* bone) {
  const Node* display = bone ? bone->getDisplay() : nullptr;
  if (!display) return;
  const Size size(display->getContentSize().extent() * bone->getSetup().scale);
  // No node is stored, so getRectNodeById() answers null for a bone's rectangle.
  addTarget({display->convertToWorldSpace({0, 0}), size}, nullptr);
}

void TargetingSprite::removeRectById(int id) {
  if (hasRect(id)) targets_.erase(targets_.begin() + id);
}

void TargetingSprite::removeRectNodeById(int id) {
  if (hasRect(id)) targets_[id].node.reset();
}

int TargetingSprite::findRect(const std::function<bool(const Rect&)>& matches) const {
  // The search runs from the front, so the lowest id wins where rectangles overlap.
  const auto found = std::ranges::find_if(targets_, matches, &Target::rect);
  return found == targets_.end() ? kNoRect : static_cast<int>(found - targets_.begin());
}

bool TargetingSprite::isContainRect(const Rect& rect) const {
  return findRect([&](const Rect& stored) { return stored == rect; }) != kNoRect;
}

int TargetingSprite::isInRect(Vec2 world) const {
  return findRect([&](const Rect& rect) { return rect.contains(world); });
}

bool TargetingSprite::sendIfInRect(RectEventType type) {
  const int id = isInRect(getJudgePosition());
  if (id != kNoRect) sendRectEvent(id, type);
  return id != kNoRect;
}

void TargetingSprite::judgeMove() {
  const int id = isInRect(getJudgePosition());
  if (id == kNoRect) {
    // The id is cleared before the callback runs, so one exit sends one LEAVE.
    if (const auto left = std::exchange(enteredId_, {})) sendRectEvent(*left, RectEventType::LEAVE);
    return;
  }
  // Crossing straight into another rectangle sends neither LEAVE nor a second ENTER; the first id
  // stays until the point is outside all.
  if (!enteredId_) {
    enteredId_ = id;
    sendRectEvent(id, RectEventType::ENTER);
  }
  // Each event looks its id up afresh: the callback before it may have removed the rectangle or renumbered the list.
  if (sendIfInRect(RectEventType::MOVE) && movesInside_++ >= responsCount_) {
    // With a response count of 2 the counter reads 0, 1 and 2 on successive moves, and the third
    // gets here.
    movesInside_ = 0;
    sendIfInRect(RectEventType::RESPONSE);
  }
}

}  // namespace game
