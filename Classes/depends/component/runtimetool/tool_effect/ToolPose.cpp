/*
 * Poses a tool's sprites through short calls that can be chained. A pose holds nothing but the
 * tool's pointer, so each call acts at once and returns a copy for the next, and the order of the
 * chain is the order of the changes. Calls that take a set of sprites go through each(), which
 * tests one bit per sprite. Methods that return an Action change nothing until run() plays it, and
 * the tool must still exist by then.
 */
#include "Classes/depends/component/runtimetool/tool_effect/ToolPose.h"

#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"

namespace game {
namespace {

constexpr float kHopSeconds = 0.5f;
constexpr int kJumpsPerHop = 2;

}  // namespace

Sprite* ToolPose::sprite(ToolSprites one) const {
  // Expects a single sprite: a combination such as Normal | Select would end up at the use sprite.
  return one == Normal ? tool_->getNormalSprite() : one == Select ? tool_->getSelectSprite() : tool_->getUseSprite();
}

Vec2 ToolPose::origin(ToolSprites one) const {
  return one == Normal ? tool_->getOriginDefault() : one == Select ? tool_->getOriginSelect() : tool_->getOriginUse();
}

bool ToolPose::isActive() const { return ToolManager::getInstance()->isActive(tool_); }

bool ToolPose::toggleActive(bool fromActive) const {
  // An inactive tool is entered and the answer is true. An active one answers false, and is left
  // active if `fromActive` is set.
  const bool activates = !isActive();
  if (activates)
    ToolManager::getInstance()->enterActive(tool_);
  else if (!fromActive)
    ToolManager::getInstance()->exitActive();
  return activates;
}

ToolPose ToolPose::stop() const {
  tool_->stopToolAction();
  return *this;
}

ToolPose ToolPose::save() const {
  tool_->saveOriginPos();
  return *this;
}

ToolPose ToolPose::lock() const {
  tool_->setActionLock(true);
  return *this;
}

ToolPose ToolPose::show(ToolSprites sprites) const {
  return each(sprites, [](Sprite& one) { one.setVisible(true); });
}

ToolPose ToolPose::hide(ToolSprites sprites) const {
  return each(sprites, [](Sprite& one) { one.setVisible(false); });
}

ToolPose ToolPose::opacity(ToolSprites sprites, uint8_t value) const {
  return each(sprites, [value](Sprite& one) { one.setOpacity(value); });
}

ToolPose ToolPose::place(ToolSprites sprites, Vec2 position) const {
  return each(sprites, [position](Sprite& one) { one.setPosition(position); });
}

ToolPose ToolPose::align(ToolSprites sprites, Vec2 point) const {
  // A sprite 40 wide on a tool 100 wide, at 0.5, gets its left edge at (100 - 40) * 0.5 = 30. The
  // anchor's offset is added because a position places the anchor, not the corner.
  return each(sprites, [&](Sprite& one) {
    one.setPosition((tool_->getContentSize().extent() - one.getContentSize().extent()) * point +
                    one.getAnchorInPoints());
  });
}

ToolPose ToolPose::shadowUse() const {
  // A position refers to the anchor, so equal positions alone would not line the two up.
  sprite(Select)->setAnchor(sprite(Use)->getAnchor());
  return place(Select, sprite(Use)->getPosition());
}

ToolPose ToolPose::follow() const {
  tool_->moveUseToTouchPos(true);
  return *this;
}

ToolPose ToolPose::followIn(float seconds) const {
  tool_->glideUseToTouch(seconds);
  return *this;
}

ToolPose ToolPose::snapToFinger() const {
  tool_->moveUseToTouchPos(false);
  return *this;
}

ToolPose ToolPose::turn(float degrees, float seconds) const {
  // Glide and rotation start together and take equally long. The angle is absolute, so turning
  // twice to -45 does not add up.
  return followIn(seconds).run(Use, {act::rotateTo(seconds, degrees)});
}

ToolPose ToolPose::run(ToolSprites sprites, std::vector<Action> steps) const {
  // Each sprite gets a sequence of its own. It does not wait for earlier ones, so two calls of
  // run() overlap.
  return each(sprites, [&](Sprite& one) { one.runAction(act::sequence(steps)); });
}

ToolPose ToolPose::liftAndWiggle() const {
  // The height is measured from the saved origin, so repeated lifts do not climb. The wiggle never
  // ends and has to be the last step.
  return run(Select, {act::moveTo(0.5f, origin(Select) + Vec2(0, 20)), wiggle(15, 1)});
}

ToolPose ToolPose::pulse() const {
  const Action pause = act::delay(0.25f);
  // One round takes 0.25 + 0.85 + 0.25 + 0.85 = 2.2 seconds, and its low point of 25 leaves the
  // sprite faintly visible.
  return run(Normal, {act::forever(act::sequence({pause, act::fadeTo(0.85f, 25), pause, act::fadeIn(0.85f)}))});
}

Action ToolPose::hop(ToolSprites goal, float height) const {
  return act::jumpTo(kHopSeconds, origin(goal), height, kJumpsPerHop);
}

Action ToolPose::showing(ToolSprites shown, ToolSprites hidden) const {
  // The pose is captured by value, because the one that builds the action is often a temporary.
  return act::call([*this, shown, hidden] { show(shown).hide(hidden); });
}

Action ToolPose::becomingOpaque(ToolSprites sprites) const {
  return act::call([*this, sprites] { opaque(sprites); });
}

Action ToolPose::unlock() const {
  return act::call([tool = tool_] { tool->setActionLock(false); });
}

Action ToolPose::wiggle(float degrees, float secondsToSide) {
  // The middle swing covers twice the angle and so gets twice the time, which keeps the speed
  // even. For 15 degrees and 1 second, a round takes 1 + 2 + 1 = 4 seconds and ends upright, ready
  // to repeat.
  return act::forever(act::sequence({act::rotateTo(secondsToSide, degrees), act::rotateTo(2 * secondsToSide, -degrees),
                                     act::rotateTo(secondsToSide, 0)}));
}

}  // namespace game
