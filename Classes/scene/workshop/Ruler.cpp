/*
 * Draws a marked line between a fixed point and a handle, and redraws it from scratch whenever the
 * handle moves. The touch methods place the handle and send the events; the two styles differ only
 * in the function they pass to drawRuler(), which works out where the marks go.
 */
#include "Classes/scene/workshop/Ruler.h"

#include "Classes/scene/common/Props.h"
#include "Classes/ui/touch/Touching.h"
#include "Classes/util/Callback.h"

namespace game {
namespace {

constexpr int kPicturesZ = 10;
constexpr Vec2 kHandleStart{50, 0};
constexpr Color kMarkColor{255, 0, 0, 255};
constexpr float kMarkSpacing = 20;
constexpr int kMarksPerLargeOne = 5;
constexpr float kLargeDotRadius = 5, kSmallDotRadius = 3;
constexpr float kLargeTickLength = 12, kSmallTickLength = 6, kTickRadius = 1.5f;

}  // namespace

bool Ruler::init(Vec2 start, float lineRadius, const std::string& handlePicture, const std::string& startPicture,
                 bool segmentStyle) {
  start_ = start;
  lineRadius_ = lineRadius;
  segmentStyle_ = segmentStyle;
  if (!startPicture.empty()) addPicture(this, startPicture, start, kPicturesZ);
  handle_ = addPicture(this, handlePicture, start + kHandleStart, kPicturesZ);
  drawing_ = DrawNode::create();
  addChild(drawing_);
  drawInOwnStyle();

  TouchListener* listener = handle_->addTouchListener();
  listener->swallows = true;
  listener->onBegan = std::bind_front(&Ruler::touchBegan, this);
  listener->onMoved = std::bind_front(&Ruler::touchMoved, this);
  listener->onEnded = std::bind_front(&Ruler::touchEnded, this);
  return true;
}

bool Ruler::touchBegan(const Touch& touch) {
  if (!isInBoundingBox(*handle_, touch)) return false;
  callIfSet(eventCall_, this, EventType::BEGAN);
  return true;
}

void Ruler::touchMoved(const Touch& touch) {
  // The handle jumps to the finger and does not keep the distance at which it was gripped.
  handle_->setPosition(touch.location);
  drawInOwnStyle();
}

void Ruler::touchEnded(const Touch&) {
  callIfSet(eventCall_, this, EventType::ENDED);
  // The test is on the handle's whole box, so its middle may miss the target.
  if (handle_->getBoundingBox().contains(target_)) callIfSet(eventCall_, this, EventType::REACHED);
}

void Ruler::drawRulerWithDot() {
  drawRuler([this](Vec2 point, Vec2, bool large) {
    drawing_->addDot(point, large ? kLargeDotRadius : kSmallDotRadius, kMarkColor);
  });
}

void Ruler::drawRulerWithSegment() {
  drawRuler([this](Vec2 point, Vec2 across, bool large) {
    drawing_->addSegment(point, point + across * (large ? kLargeTickLength : kSmallTickLength), kTickRadius,
                         kMarkColor);
  });
}

void Ruler::drawRuler(const MarkDrawer& drawMark) {
  const Vec2 end = handle_->getPosition();
  drawing_->clear();
  drawing_->addSegment(start_, end, lineRadius_, kWhite);
  // Cut down to whole marks: a length of 130 gives 6, from 0 to 100, with large ones at 0 and 100.
  const int marks = static_cast<int>(glm::distance(start_, end) / kMarkSpacing);
  for (int mark = 0; mark < marks; ++mark) {
    // A handle right on the start gives no marks, so a vector of length zero is never normalised
    // here. The second argument below is this direction turned by a quarter, which keeps the ticks
    // on one side of the line.
    const Vec2 along = glm::normalize(end - start_);
    drawMark(start_ + along * (kMarkSpacing * mark), {-along.y, along.x}, mark % kMarksPerLargeOne == 0);
  }
}

}  // namespace game
