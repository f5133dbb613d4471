/*
 * Scrolls by moving an inner widget beneath a fixed view. One offset, from 0 to getMaxOffset(),
 * holds the place, and setOffset() clamps it and positions the inner widget. Touches arrive from
 * Widget as grab(), drag() and letGo(); grab() starts measuring the speed with which coast() later
 * carries on.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Easing.h"

namespace engine {
namespace {

constexpr float kTapTravel = 12;       // points
constexpr float kSpeedMemory = 0.05f;  // seconds over which the finger's speed is averaged
constexpr float kFriction = 3.5f;      // per second
constexpr float kRestingSpeed = 20;    // points a second

// Following the finger, coasting and gliding exclude each other, so they share one timer.
constexpr const char* kMotion = "scrolling";

}  // namespace

ScrollView::ScrollView() : inner_(makeRef<Widget>()) {
  inner_->setAnchor(kAnchorBottomLeft);
  // Fitting the view runs setContentSize(), which already positions the inner widget; with a pin
  // of zero, fitTo() does not move it a second time.
  inner_->setPin({0, 0});
  // The view's own addChild() would add the inner widget to itself.
  Panel::addChild(inner_);
  setClipping(true);
  setTouchEnabled(true);
}

void ScrollView::addChild(Node* child, std::optional<int> zOrder, std::optional<int> tag) {
  inner_->addChild(child, zOrder, tag);
}

void ScrollView::setContentSize(Size size) {
  Panel::setContentSize(size);
  inner_->fitTo(neededInnerSize());
  // The limit may have changed, so the offset is clamped and applied again.
  setOffset(offset_);
}

void ScrollView::setInnerSize(Size size) {
  wantedInnerSize_ = size;
  // Unlike a change of the view's size, this does not move or stretch the children.
  inner_->setContentSize(neededInnerSize());
  setOffset(offset_);
}

void ScrollView::setDirection(Direction direction) {
  direction_ = direction;
  setOffset(0);
}

Size ScrollView::neededInnerSize() const {
  return Size(glm::max(wantedInnerSize_.extent(), getContentSize().extent()));
}

float ScrollView::getMaxOffset() const {
  const Vec2 excess = getInnerSize().extent() - getContentSize().extent();
  return std::max(0.f, direction_ == Direction::Horizontal ? excess.x : excess.y);
}

void ScrollView::setOffset(float offset) {
  offset_ = std::clamp(offset, 0.f, getMaxOffset());
  // Vertical offsets count from the top while y runs up. With 2000 points of content in a view of
  // 960 the limit is 1040, so offset 0 puts the inner widget at -1040 and offset 1040 puts it at
  // 0.
  inner_->setPosition(direction_ == Direction::Horizontal ? Vec2(-offset_, 0) : Vec2(0, offset_ - getMaxOffset()));
}

void ScrollView::jumpTo(float offset) {
  stopScrolling();
  setOffset(offset);
}

void ScrollView::glideTo(float offset, float seconds) {
  stopScrolling();
  timers().whileTrue(kMotion, [this, from = offset_, offset, seconds, elapsed = 0.f](float step) mutable {
    elapsed += step;
    const bool underWay = elapsed < seconds - kTimeSlack;
    // The last step lands exactly on the target. A duration of zero ends at the first step,
    // without dividing by it.
    setOffset(underWay ? std::lerp(from, offset, eased(Ease::Out, elapsed / seconds)) : offset);
    return underWay;
  });
}

void ScrollView::stopScrolling() {
  timers().cancel(kMotion);
  speed_ = 0;
}

void ScrollView::grab() {
  stopScrolling();
  dragged_ = false;
  // Measured at every step rather than every move, so that a finger which comes to rest throws nothing.
  timers().whileTrue(kMotion, [this, last = offset_](float step) mutable {
    // A step of 0.01 seconds counts for a fifth of the new average, and one of 0.05 or more
    // replaces it.
    speed_ = std::lerp(speed_, (offset_ - std::exchange(last, offset_)) / step, std::min(1.f, step / kSpeedMemory));
    return true;
  });
}

void ScrollView::drag(const Touch& touch) {
  const auto along = [&](Vec2 from) {
    const Vec2 way = convertToNodeSpace(touch.location) - convertToNodeSpace(from);
    return direction_ == Direction::Horizontal ? -way.x : way.y;
  };
  // Once set, this holds for the rest of the touch, even if the finger returns to where it began.
  dragged_ = dragged_ || std::abs(along(touch.start)) > kTapTravel;
  setOffset(offset_ + along(touch.previous));
}

void ScrollView::letGo() {
  // stopScrolling() would also clear the speed that the coast needs.
  timers().cancel(kMotion);
  if (dragged_) timers().whileTrue(kMotion, [this](float step) { return coast(step); });
}

bool ScrollView::coast(float seconds) {
  const float wanted = offset_ + speed_ * seconds;
  setOffset(wanted);
  // The exponential makes the slowdown independent of the frame rate: 200 points a second falls to
  // 20 in about 0.66 seconds.
  speed_ *= std::exp(-kFriction * seconds);
  // The two offsets differ once clamping has stopped the view at an end, and that ends the coast.
  return offset_ == wanted && std::abs(speed_) > kRestingSpeed;
}

}  // namespace engine
