/*
 * Shows more of a tape as its head is pulled to the right. Head and stencil move by the same
 * amount, and the inverted clipping hides the tape wherever the stencil lies. When the head is let
 * go beyond the target, settle() brings it back there, blocks further touches and sends MEASURED;
 * reset() allows the next pull.
 */
#include "Classes/scene/workshop/RulerTool.h"

#include "Classes/scene/common/Props.h"
#include "Classes/ui/touch/Touching.h"
#include "Classes/util/Callback.h"
#include "engine/scene/ClippingNode.h"

namespace game {
namespace {

// The share of the tape, at either end, that the head stays off.
constexpr float kMarginShare = 0.1f;
constexpr float kHeadStart = 10;
constexpr float kLeastOvershoot = 1;
constexpr float kSettleSeconds = 0.5f;

}  // namespace

bool RulerTool::init(const std::string& tapeImage, const std::string& headImage) {
  Sprite* tape = orBlank(Sprite::create(tapeImage));
  const Size size = tape->getContentSize();
  setContentSize(size);
  setAnchor({0, 0.5f});

  stencil_ = Sprite::create(tape->getFrame());
  // The negative anchor puts the stencil's left edge a tenth of the width to the right of its
  // position. On a tape 500 wide, reset() sets that position to 50, so the tape shows up to 100,
  // with the head at 60.
  stencil_->setAnchor({-kMarginShare, 0});
  ClippingNode* pulledOut = ClippingNode::create(stencil_);
  pulledOut->setInverted(true);
  addChild(pulledOut);
  tape->setPosition(size.center());
  pulledOut->addChild(tape);

  addPicture(this, "content/bikinidesgin/tools/tape_u_1.png", {0, size.height / 2});
  head_ = addPicture(this, headImage, {margin(), 0});
  head_->setAnchor(kAnchorBottomLeft);

  TouchListener* listener = head_->addTouchListener();
  listener->swallows = true;
  listener->onBegan = std::bind_front(&RulerTool::touchBegan, this);
  listener->onMoved = std::bind_front(&RulerTool::touchMoved, this);
  listener->onEnded = std::bind_front(&RulerTool::touchEnded, this);
  return true;
}

float RulerTool::margin() const { return kMarginShare * getContentSize().width; }

void RulerTool::reset() {
  settled_ = false;
  head_->setPositionX(margin() + kHeadStart);
  stencil_->setPositionX(margin());
}

bool RulerTool::touchBegan(const Touch& touch) {
  if (settled_ || !isShown() || !isInBoundingBox(*head_, touch)) return false;
  callIfSet(eventCall_, this, EventType::BEGAN);
  return true;
}

void RulerTool::touchMoved(const Touch& touch) {
  const float pull = touch.delta().x;
  const float headX = head_->getPosition().x + pull;
  // A move that would leave the range is dropped whole, not cut short: at 500 wide, a head at 440
  // ignores a pull of 15.
  if (headX <= margin() || headX >= getContentSize().width - margin()) return;
  head_->setPositionX(headX);
  stencil_->setPositionX(stencil_->getPosition().x + pull);
}

void RulerTool::touchEnded(const Touch&) {
  callIfSet(eventCall_, this, EventType::ENDED);
  if (eventCall_ && head_->getPosition().x > target_.x + kLeastOvershoot) settle();
}

void RulerTool::settle() {
  settled_ = true;
  head_->setPositionX(target_.x);
  stencil_->setPositionX(target_.x);
  // The x is already right, so this only slides the head to the target's height. The timer below
  // runs equally long, so MEASURED comes as the head arrives.
  head_->runAction(act::moveTo(kSettleSeconds, target_));
  runAction(act::after(kSettleSeconds, [this] { callIfSet(eventCall_, this, EventType::MEASURED); }));
}

}  // namespace game
