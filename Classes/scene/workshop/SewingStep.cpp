/*
 * Runs the sewing game: a tap on the knob starts the machine, and once its start movement has
 * ended the lane scrolls and the rattle loops. The lane reports its tested rows to onStitch(),
 * which raises the bar for a hit and ends the step on a miss or a full bar. end() records the
 * outcome in state_, stops machine and lane, and hands the result to onOver_.
 */
#include "Classes/scene/workshop/SewingStep.h"

#include "Classes/scene/common/Props.h"
#include "Classes/scene/common/Sounds.h"
#include "Classes/ui/PWVisibleRect.h"
#include "engine/core/Log.h"

namespace game {
namespace {

constexpr const char* kStarting = "1";
constexpr const char* kRunning = "2";
constexpr const char* kStopping = "3";
constexpr const char* kRattle = "sound/ui/sewing_machine.mp3";

constexpr Size kLaneSize{801, 800};
constexpr Vec2 kNeedle{350, 660};
constexpr Vec2 kKnobSlack{20, 30};
constexpr int kMachineZ = 50;

// The bar is read before it rises, so it is found full at the last stitch but one.
constexpr int kRows = 80;
// The bar starts at 2.5 and gains 1.25 a stitch, so 78 stitches fill it and the 79th finds it at
// 100.
constexpr float kPercentPerStitch = 100.f / kRows, kStartPercent = 2 * kPercentPerStitch, kFullPercent = 99;

}  // namespace

bool SewingStep::init(int colour, ProgressBar* progressBar, Outcome onOver) {
  progressBar_ = progressBar;
  onOver_ = std::move(onOver);
  progressBar->stopAllActions();
  progressBar->setPercentage(kStartPercent);
  addLane(colour);
  addMachine();
  return true;
}

void SewingStep::addLane(int colour) {
  lane_ = RotateLayer::create({format("content/bikinidesgin/bigcloth/%d.png", colour)}, kLaneSize, kTransparent);
  PWVisibleRect::setPosition(lane_, 320, 270, BORDER_DESIGN, BORDER_TOP);
  // At one point a frame the lane moves 13 points between two tests, exactly one row.
  lane_->setMoveSpeed(1);
  lane_->addDrawNodeWithBorderDot(kBlack, 3, kRows);
  lane_->setCenterDotConfig(kWhite, 6);
  // The lane and the machine hang from the top of the screen, so the needle must as well.
  lane_->setTargetPos(PWVisibleRect::getPositionAdapted(kNeedle, BORDER_DESIGN, BORDER_TOP));
  lane_->stitchCall = [this](RotateLayer*, RotateLayer::ModelType report) { onStitch(report); };
  addChild(lane_);
}

void SewingStep::addMachine() {
  machine_ = Armature::create(kMachineFile, "fengrenji");
  if (!machine_) return;
  PWVisibleRect::setPosition(machine_, 375, -65, BORDER_DESIGN, BORDER_TOP);
  addChild(machine_, kMachineZ);
  machine_->setMovementCallback([this](Armature*, Armature::MovementEvent event, const std::string& movement) {
    // The name is checked as well because this callback serves the machine's other movements too.
    if (event == Armature::MovementEvent::Complete && movement == kStarting) startSewing();
  });
  machine_->addTouchListener()->onBegan = [this](const Touch& touch) {
    if (isOnKnob(touch)) tapKnob();
    return true;
  };

  hint_ = addPointingHand(machine_, {65, 0}, kAboveBonesZ);
  hint_->runAction(act::forever(act::sequence({act::scaleTo(0.65f, 0.75f), act::scaleTo(0.65f, 1), act::delay(1)})));
}

void SewingStep::onEnter() {
  Node::onEnter();
  // Leaving stops the loop, so coming back in the middle of sewing has to start it again.
  if (state_ == State::Sewing) rattle_ = loopSound(kRattle);
}

void SewingStep::onExit() {
  stopSound(rattle_);
  Node::onExit();
}

bool SewingStep::isOnKnob(const Touch& touch) const {
  const Node* knob = machine_->getDisplay("niu");
  if (!knob) return false;
  // The slack widens the box to the right and upwards only, from the knob's lower left corner.
  return Rect(knob->convertToWorldSpace({0, 0}), Size(knob->getContentSize().extent() + kKnobSlack))
      .contains(touch.location);
}

void SewingStep::tapKnob() {
  if (state_ == State::Waiting) {
    machine_->play(kStarting);
    hint_->removeFromParent();
  } else if (state_ == State::Sewn) {
    stopMachine();
  }
  // Comes last, since stopMachine() silences all effects and would cut it off.
  playSound("sound/ui/tap_sewing.mp3");
}

void SewingStep::startSewing() {
  state_ = State::Sewing;
  machine_->play(kRunning);
  lane_->startUpdate();
  rattle_ = loopSound(kRattle);
}

void SewingStep::onStitch(RotateLayer::ModelType report) {
  using enum RotateLayer::ModelType;
  if (report == IN_LANE) {
    const float percent = progressBar_->getPercentage();
    // The rise takes 0.1 seconds and has to be over before the next stitch, 13 frames later, reads
    // the bar.
    progressBar_->runAction(act::progressTo(0.1f, percent + kPercentPerStitch));
    if (percent >= kFullPercent) end(State::Sewn);
  } else if (report == LEFT_OF_LANE || report == RIGHT_OF_LANE) {
    end(State::Failed);
  }
}

void SewingStep::stopMachine() {
  PWAudioUtil::getInstance()->stopAllEffect();
  machine_->play(kStopping);
}

void SewingStep::end(State outcome) {
  state_ = outcome;
  stopMachine();
  lane_->stopUpdate();
  // Runs inside the lane's update, which may still send a NEAR report after this returns.
  onOver_(outcome == State::Sewn);
}

}  // namespace game
