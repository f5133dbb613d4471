// How the grid moves by itself: coasting, springing back, snapping to pages and the timed scrolls.
#include <algorithm>
#include <cmath>

#include "Classes/depends/component/gridview/GridView.h"
#include "Classes/util/Callback.h"

namespace game {
namespace {

constexpr float kVelocityKeptPerFrame = 0.9f;
constexpr float kRestingVelocity = 1;
constexpr float kSettleSeconds = 0.3f;
constexpr int kRequestWaitFrames = 2;
constexpr const char* kInertiaTimer = "inertia";

}  // namespace

void GridView::setContentOffset(float offset) {
  offset_ = offset;
  // At offset 0 the container's top left corner lies on the window's. In a vertical grid 400 high,
  // an offset of 50 puts it at y = 450. Nothing is clamped here, so a drag can pass the ends.
  container_->setPosition(Vec2(0, getContentSize().height) + (isHorizontal() ? Vec2(offset, 0) : Vec2(0, offset)));
}

void GridView::scrollBy(float distance) {
  if (scrollEnabled_) setContentOffset(offset_ + distance);
}

float GridView::clampedOffset() const {
  // The end offset is negative in a horizontal grid, and std::clamp needs its lower bound first.
  return std::clamp(offset_, std::min(0.f, endOffset_), std::max(0.f, endOffset_));
}

void GridView::report(ScrollState state) { callIfSet(scrollCallback_, state, offset_); }

void GridView::startInertia() {
  timers().every(kInertiaTimer, 0, [this](float) { decelerateScrolling(); });
}

void GridView::decelerateScrolling() {
  velocity_ *= kVelocityKeptPerFrame;
  scrollBy(velocity_);
  // Coasting ends when it is slow enough or has passed an end. From a speed of 20 it takes 29 runs
  // to fall to 1 or below.
  if (std::abs(velocity_) > kRestingVelocity && !isOutOfOffset()) return;
  timers().cancel(kInertiaTimer);
  countAdjustDistance();
}

void GridView::countAdjustDistance() {
  // Springing back takes precedence over paging.
  if (isOutOfOffset())
    startAutoScroll(clampedOffset() - offset_, kSettleSeconds);
  else if (paging_)
    startAutoScroll(getAdjustDistance(), kSettleSeconds);
}

// From here to the nearest whole number of pages away from where the touch began.
float GridView::getAdjustDistance() const {
  const int page = std::max(1, static_cast<int>(alongAxis(getContentSize().extent())));
  const int moved = static_cast<int>(offset_ - offsetAtTouch_);
  const int intoPage = std::abs(moved) % page;
  // With pages of 300, a move of -200 is past the half, so it goes on by -100 to -300; a move of
  // -100 goes back by 100. Exactly half goes on.
  const int onwards = intoPage == 0 || intoPage < page / 2 ? -intoPage : page - intoPage;
  return moved < 0 ? -onwards : onwards;
}

void GridView::update(float seconds) {
  if (request_) {
    // The first request runs in the third update. The increment after the reset leaves the counter
    // at 1, so later ones run in the second.
    if (requestFrames_ >= kRequestWaitFrames) {
      scrollContentOffset(*std::exchange(request_, {}));
      requestFrames_ = 0;
    }
    ++requestFrames_;
  }
  if (autoScroll_) autoScroll(seconds);
}

void GridView::scrollContentOffset(const ScrollRequest& request) {
  if (request.jumpFirst) setContentOffset(request.toEnd ? 0 : getMaxOffset());
  // Measured after the jump, which has changed offset_.
  const float distance = (request.toEnd ? getMaxOffset() : 0) - offset_;
  // Offsets fall towards the right end and rise towards the bottom. Content that is past its goal is not pulled back.
  const bool falls = request.toEnd == isHorizontal();
  startAutoScroll(falls ? std::min(distance, 0.f) : std::max(distance, 0.f), request.seconds);
}

void GridView::autoScroll(float seconds) {
  if (std::exchange(reportsAutoScrollBegan_, false)) report(ScrollState::AUTOSCROLL_BEGAN);
  AutoScroll& scroll = *autoScroll_;
  // A distance of 90 in 0.3 seconds moves 5 points in a frame of 1/60 second. With no duration the
  // whole rest is taken at once, without dividing by zero.
  const float step = scroll.seconds > 0 ? scroll.distance / scroll.seconds * seconds : scroll.remaining;
  if (std::abs(step) < std::abs(scroll.remaining)) {
    scroll.remaining -= step;
    scrollBy(step);
    report(ScrollState::AUTOSCROLLING);
    return;
  }
  // The last step is the exact rest, so a long frame can't overshoot. `scroll` refers into
  // autoScroll_ and must not be used after the reset.
  scrollBy(scroll.remaining);
  autoScroll_.reset();
  reportsAutoScrollBegan_ = true;
  report(ScrollState::AUTOSCROLL_ENDED);
}

}  // namespace game
