/*
 * Runs the water fight, from the count-down to the last balloon. After the count-down one balloon
 * sprite goes round a loop: showWaterBall() puts it in the hand, touchBegan() throws it,
 * onBalloonLanded() reports the hit, and nextBalloonAfterThrow() starts again. The loop ends when
 * showWaterBall() finds the supply used up and calls the finish callback.
 */
#include "Classes/scene/balloon/BalloonFight.h"

#include "Classes/scene/common/Props.h"
#include "Classes/scene/common/Sounds.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr int kCountDownSigns = 4;
constexpr float kCountDownDelay = 1.5f, kHalfCountSeconds = 0.5f;

constexpr Vec2 kInHand{320, 200};
constexpr int kBalloonColours = 3;
// A share of the screen's height.
constexpr float kLowestThrow = 0.4f;
constexpr float kThrowSeconds = 0.5f, kThrowHeight = 50, kLandedScale = 0.3f;
constexpr float kReloadSeconds = 1;
// Twenty balloons give 5 percent a throw.
constexpr float kPercentPerThrow = 100.f / BalloonFight::kBalloonCount, kProgressSeconds = 0.5f;

std::string countDownPicture(int number) { return format("content/waterballoon/count_down_%d.png", number); }
std::string balloonPicture(int number) { return format("content/waterballoon/balloon_%d.png", number); }

}  // namespace

BalloonFight::BalloonFight(JTLayer& scene, ProgressBar& bar, std::function<void()> onFinished)
    : scene_(scene), progressBar(bar), onFinished_(std::move(onFinished)), models_(scene) {}

void BalloonFight::initWaterWar() {
  Sprite* sign = addSprite(scene_.getUILayer(), countDownPicture(countDownIndex), {320, 480});
  const Action count = act::sequence({
      act::scaleTo(kHalfCountSeconds, 1.2f),
      act::scaleTo(kHalfCountSeconds, 0),
      act::call([this, sign] { advanceCountDown(*sign); }),
  });
  // The fight begins after 5.5 s: the delay of 1.5 s and four counts of 1 s. A count ends at scale
  // 0, so the picture is swapped while the sign cannot be seen.
  sign->runAction(act::sequence({
      act::delay(kCountDownDelay),
      act::repeat(count, kCountDownSigns),
      act::call([this] { startFight(); }),
      act::removeSelf(),
  }));
  playSound("sound/model/waterballoon/waterballoon_fightstart.mp3");

  TouchListener* touchListener = scene_.addTouchListener();
  touchListener->swallows = true;
  touchListener->onBegan = [this](const Touch& touch) { return touchBegan(touch); };
}

void BalloonFight::advanceCountDown(Sprite& sign) {
  // The first three calls bring up pictures 2, 3 and 4. The fourth comes after the last sign and
  // changes nothing.
  if (countDownIndex < kCountDownSigns) sign.setPicture(countDownPicture(++countDownIndex));
}

void BalloonFight::startFight() {
  models_.startModelAnimation();
  showWaterBall();
}

void BalloonFight::showWaterBall() {
  // The count starts at 20, so calls 1 to 20 leave 19 to 0 and hand out a balloon. Call 21 gets -1
  // and ends the fight.
  if (--ballCount < 0) {
    models_.stopModelAnimation();
    onFinished_();
  } else if (!waterBall) {
    waterBall = addSprite(scene_.getContentLayer(), balloonPicture(1), kInHand);
  } else {
    // The last throw left the sprite at its target, shrunk to 0.3 and hidden, so all of that is
    // undone here.
    waterBall->setPicture(balloonPicture(randomBelow(kBalloonColours) + 1));
    waterBall->setPosition(designPoint(kInHand));
    waterBall->setScale(1);
    waterBall->setVisible(true);
  }
}

bool BalloonFight::touchBegan(const Touch& touch) {
  // False before the first balloon exists, during a flight and in the second of reloading, when
  // the sprite is hidden.
  const bool isInHand = waterBall && waterBall->isVisible() && !ballFlying;
  // On a screen 960 high, a touch below 384 throws nothing.
  if (isInHand && touch.location.y >= kLowestThrow * visibleSize().height) {
    ballFlying = true;
    playSound("sound/ui/net_hand_out.mp3");
    const Action flight = act::together(
        {act::jumpTo(kThrowSeconds, touch.location, kThrowHeight), act::scaleTo(kThrowSeconds, kLandedScale)});
    waterBall->runAction(act::sequence({flight, act::call([this] { onBalloonLanded(); })}));
  }
  // The touch is claimed even when nothing is thrown.
  return true;
}

void BalloonFight::onBalloonLanded() {
  ballFlying = false;
  waterBall->setVisible(false);
  // Adding to the current percentage works because the bar is at rest by now: it rises for 0.5 s,
  // and landings are at least 1.5 s apart.
  progressBar.runAction(act::progressTo(kProgressSeconds, progressBar.getPercentage() + kPercentPerThrow));
  scene_.runAction(act::after(kReloadSeconds, [this] { nextBalloonAfterThrow(); }));
  // Hiding the sprite does not move it, so its box still shows where it landed, at the reduced
  // size.
  models_.takeBalloon(waterBall->getBoundingBox());
}

void BalloonFight::nextBalloonAfterThrow() {
  models_.dryCurrentModel();
  showWaterBall();
}

}  // namespace game
