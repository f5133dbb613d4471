/*
 * Moves and scales one child inside a layer that has the child's unscaled size. A move of one
 * finger goes to pan(), and a move of more goes to pinch(), which uses the first two. Both add the
 * answer of correctionAt() to the content's position to keep the layer covered.
 */
#include "Classes/depends/component/scribble/ZoomLayer.h"

#include <algorithm>

#include "engine/input/InputDispatcher.h"

namespace game {
namespace {

constexpr int kTouchPriority = 1;
constexpr float kMinScale = 1, kMaxScale = 4;

}  // namespace

bool ZoomLayer::init(Node* content) {
  if (!content) return false;
  setFill(kTransparent);
  setContentSize(content->getContentSize());
  setIgnoresAnchor(false);
  content_ = content;
  content->setAnchor(kAnchorBottomLeft);
  addChild(content);

  touchListener_ = input().listenToTouches(kTouchPriority);
  touchListener_->onFingersBegan = whileAlive(this, [this](const auto&) { touchUnmoved_ = true; });
  touchListener_->onFingersMoved = whileAlive(this, [this](const auto& fingers) { fingersMoved(fingers); });
  return true;
}

void ZoomLayer::fingersMoved(const TouchListener::Fingers& fingers) {
  touchUnmoved_ = false;
  if (fingers.size() == 1) {
    pan(fingers[0].delta());
  } else {
    pinch(fingers[0], fingers[1]);
  }
}

void ZoomLayer::pan(Vec2 delta) {
  // The corner comes from the bounding box and not from the position, because pinch() moves the
  // anchor away from the lower left.
  const Vec2 offset = content_->getBoundingBox().origin + delta;
  content_->setPosition(content_->getPosition() + delta + correctionAt(offset));
}

void ZoomLayer::pinch(const Touch& first, const Touch& second) {
  const Vec2 one = convertToNodeSpace(first.location), other = convertToNodeSpace(second.location);
  const float previousDistance = glm::distance(convertToNodeSpace(first.previous), convertToNodeSpace(second.previous));
  const Rect box = content_->getBoundingBox();
  // Each of these would be a division by zero below: fingers that were on one spot, or content
  // without extent.
  if (previousDistance == 0 || box.size.width == 0 || box.size.height == 0) return;

  // Anchored between the fingers, the content grows around what they hold.
  const Vec2 middle = (one + other) / 2.f;
  // A box from x = -100 that is 400 wide, with the middle at 100, gets the anchor 0.5. Anchor and
  // position must change together, or the content would jump.
  content_->setAnchor((middle - box.origin) / box.size.extent());
  content_->setPosition(middle + correctionAt(box.origin));
  // Fingers going from 100 to 150 apart turn a scale of 2 into 3.
  const float scale = content_->getScale() * glm::distance(one, other) / previousDistance;
  content_->setScale(std::clamp(scale, kMinScale, kMaxScale));
}

Vec2 ZoomLayer::correctionAt(Vec2 offset) const {
  // Content 300 wide at scale 2 has a box of 600, so the lowest offset is -300. An offset of 20 is
  // then answered with -20, one of -350 with 50, and one of -100 with 0.
  const Vec2 lowest = content_->getContentSize().extent() - content_->getBoundingBox().size.extent();
  return glm::max(glm::min(offset, Vec2(0)), lowest) - offset;
}

}  // namespace game
