/*
 * Scrolls strips of cloth and a dotted lane upwards, and compares a needle's place with the lane's
 * rows. addBorderDot() draws the rows and queues their left dots; update() has addCenterDot() take
 * one row off the queue every 13 frames, draw a stitch if the needle is inside, and report through
 * stitchCall. Dragging turns the layer, which shifts the needle within the lane's own space.
 */
#include "Classes/scene/workshop/RotateLayer.h"

#include "Classes/scene/common/Props.h"
#include "Classes/ui/touch/Touching.h"
#include "Classes/util/Callback.h"
#include "engine/core/Random.h"

namespace game {
namespace {

// The same number, so that at a speed of 1 the tested row is always the one under the needle.
constexpr float kRowSpacing = 13;
constexpr int kFramesPerStitch = 13;

constexpr float kTurningOffset = 25;
constexpr int kShortestStep = 3, kStepChoices = 8;
constexpr float kNearLine = 15;
constexpr float kStripOverlap = 1;
constexpr int kLaneZ = 5;

}  // namespace

bool RotateLayer::init(const std::vector<std::string>& stripPictures, Size size, Color colour) {
  setFill(colour);
  setContentSize(size);
  setIgnoresAnchor(false);
  addChildByNames(stripPictures);

  TouchListener* listener = addTouchListener();
  listener->swallows = true;
  listener->onBegan = [this](const Touch& touch) { return isInBoundingBox(*this, touch); };
  listener->onMoved = std::bind_front(&RotateLayer::steer, this);
  return true;
}

void RotateLayer::addChildByNames(const std::vector<std::string>& stripPictures) {
  float edge = getContentSize().height;
  for (const std::string& picture : stripPictures) {
    // A strip hangs by its top, one point past the edge above it, so that no gap shows between
    // strips. With a height of 800, a strip 500 tall spans 801 to 301, and the next starts at 302.
    Sprite* strip = addPicture(this, picture, {getContentSize().width / 2, edge + kStripOverlap});
    strip->setAnchor({0.5f, 1});
    strips_.push_back(strip);
    edge = strip->getBoundingBox().minY();
  }
}

void RotateLayer::addDrawNodeWithBorderDot(Color colour, float radius, int rows) {
  if (lane_) return;
  lane_ = DrawNode::create();
  addChild(lane_, kLaneZ);
  addBorderDot(colour, radius, rows);
}

void RotateLayer::addBorderDot(Color colour, float radius, int rows) {
  const Vec2 top{getContentSize().width / 2, getContentSize().height - kRowSpacing};
  for (int row = 0; row < rows; ++row) {
    // Past 25 to either side the walk turns back towards the middle. Steps are 3 to 10, so the
    // offset stays within 35 either way.
    if (std::abs(laneOffset_) > kTurningOffset) walkIncreases_ = laneOffset_ < 0;
    const int step = kShortestStep + randomBelow(kStepChoices);
    laneOffset_ += walkIncreases_ ? step : -step;
    rowOffset_ += kRowSpacing;

    const Vec2 left = top - Vec2(laneOffset_, rowOffset_);
    rowsToTest_.push_back(left);
    lane_->addDot(left, radius, colour);
    lane_->addDot(left + Vec2(kLaneWidth, 0), radius, colour);
  }
}

void RotateLayer::setCenterDotConfig(Color colour, float radius) {
  stitchColour_ = colour;
  stitchRadius_ = radius;
}

void RotateLayer::steer(const Touch& touch) { setRotation(getRotation() + moveRotation_ * glm::sign(touch.delta().x)); }

void RotateLayer::update(float) {
  for (Node* strip : strips_) strip->setPositionY(strip->getPosition().y + std::max(moveSpeed_, 0.f));
  if (!lane_) return;
  lane_->setPositionY(lane_->getPosition().y + moveSpeed_);
  if (frames_++ % kFramesPerStitch == 0) addCenterDot();
}

std::optional<float> RotateLayer::needleInNextRow() const {
  if (!lane_ || rowsToTest_.empty() || targetPos_ == kNoNeedle) return {};
  return lane_->convertToNodeSpace(targetPos_).x - rowsToTest_.front().x;
}

void RotateLayer::addCenterDot() {
  if (rowsToTest_.empty()) return;
  // Has to come before the pop, since it reads the front row. The row is used up even without a
  // needle, which keeps the queue in step with the scrolling.
  const std::optional<float> needle = needleInNextRow();
  const Vec2 left = rowsToTest_.front();
  rowsToTest_.pop_front();
  if (!needle) return;
  if (*needle < 0) return report(ModelType::LEFT_OF_LANE);
  if (*needle > kLaneWidth) return report(ModelType::RIGHT_OF_LANE);

  lane_->addDot(left + Vec2(kLaneWidth / 2, 0), stitchRadius_, stitchColour_);
  report(ModelType::IN_LANE);
  // A needle at 10 is near the left line, and one at 60 near the right. The lane is 70 wide, too
  // broad for both at once.
  if (*needle < kNearLine) report(ModelType::NEAR_LEFT_LINE);
  if (kLaneWidth - *needle < kNearLine) report(ModelType::NEAR_RIGHT_LINE);
}

void RotateLayer::report(ModelType type) { callIfSet(stitchCall, this, type); }

}  // namespace game
