/*
 * Runs the step in which three balloons are filled at a pipe and stored in a box. Dragging a small
 * balloon into the fill zone hides it and starts a larger one at the pipe. Letting go or leaving
 * the zone too early drops that one, and it bursts. A full balloon can be dragged to the box,
 * where store() counts it and moves the progress bar. A balloon's tag, 1 to 3, links its small,
 * filling, falling and stored pictures.
 */
#include "Classes/scene/balloon/BalloonFilling.h"

#include "Classes/component/depends/GameHelper.h"
#include "Classes/scene/common/Props.h"
#include "Classes/scene/common/Sounds.h"
#include "Classes/ui/PWVisibleRect.h"
#include "engine/core/Log.h"

namespace game {
namespace {

constexpr Size kFillZone{100, 80};
// The three balloons stand at x 107.5, 287.5 and 467.5.
constexpr Vec2 kFirstBall{107.5f, 65}, kBallSpacing{180, 0};
// A fraction of the picture. It serves both as the point held by the finger and as the point
// tested against the fill zone, so the mouth has to reach the pipe.
constexpr Vec2 kBallMouth{0.17f, 0.87f};
constexpr float kReturnSeconds = 0.5f;

constexpr float kFillDelay = 0.5f, kSecondsPerFillFrame = 0.7f;
constexpr int kFillFrames = 3;
constexpr int kHintZ = 50;
constexpr const char* kHoldTip = "holdTip";
constexpr Vec2 kFingerTip{0.08f, 0.89f}, kHandOnBalloon{15, 126}, kHandOnBox{139, 128};

constexpr float kFallSeconds = 1, kFallDegrees = -45, kFallenScale = 0.5f;
constexpr Vec2 kFall{0, -200};

// Three balloons add up to 99.99, so the bar does not quite reach 100 and cannot be used to tell
// that the step is done.
constexpr float kPercentPerBalloon = 33.33f, kProgressSeconds = 0.5f;

}  // namespace

BalloonFilling::BalloonFilling(JTLayer& scene, ProgressBar& bar, std::function<void()> onFinished)
    : scene_(scene), progressBar(bar), onFinished_(std::move(onFinished)), toolsLayer(Layer::create()) {
  scene.addToContentLayer(toolsLayer);
  PWVisibleRect::setPosition(addSprite(toolsLayer, "content/waterballoon/pipe.png"), -70, 480, BORDER_LEFT);

  // Has no picture and is just the area in which a balloon counts as held to the pipe. The centred
  // anchor puts its middle on the given point.
  Node* fillZone = Node::create();
  fillZone->setContentSize(kFillZone);
  fillZone->setAnchor(kAnchorCenter);
  PWVisibleRect::setPosition(fillZone, 140, 475);
  toolsLayer->addChild(fillZone);

  ballBox_ = addSprite(toolsLayer, "content/waterballoon/box_balloons_box_1.png");
  ballBox_->setName("ballBox");
  PWVisibleRect::setPosition(ballBox_, -20, 380, BORDER_RIGHT);

  toolBox_ = addSprite(toolsLayer, "content/cleanpool/pool/toolbar1.png", {320, 200});
  toolBox_->setName("toolBox");
  for (int tag = 1; tag <= kBallCount; ++tag) addBall(tag, fillZone);
}

void BalloonFilling::addBall(int tag, Node* fillZone) {
  HBSprite* ball = orBlank(HBSprite::create(format("content/waterballoon/water_balloon%d_s.png", tag)));
  ball->setPosition(kFirstBall + kBallSpacing * static_cast<float>(tag - 1));
  ball->setOriginPos(ball->getPosition());
  ball->setData(format("ball_%d", tag));
  ball->setDragPoint(kBallMouth);
  ball->setResponsePoint(kBallMouth);
  ball->addResponseRectByNode(fillZone);
  ball->setTouchEventCallBack([this](HBSprite* held, auto type, const Touch*) { touchEventCall(held, type); });
  ball->setRectEventCallBack([this](HBSprite* held, int, auto type) { rectEventCall(held, type); });
  toolBox_->addChild(ball, 0, tag);
}

void BalloonFilling::touchEventCall(HBSprite* ball, HBSprite::TouchEventType type) {
  if (type != HBSprite::TouchEventType::ENDED && type != HBSprite::TouchEventType::CANCELED) return;
  // Runs when the small balloon is back in its place. It stays hidden while a balloon with its tag
  // is still at the pipe, and reappears if that one was dropped, so the player can try again.
  const auto showUnlessFilled = [this](Node& back) { back.setVisible(!toolsLayer->getChildByTag(back.getTag())); };
  ball->runAction(
      act::sequence({act::moveTo(kReturnSeconds, ball->getOriginPos()), act::callWithNode(showUnlessFilled)}));
  // The scene unlocks, not the ball, which is removed on its way back if its balloon is stored.
  GameHelper::lockScreen();
  scene_.runAction(act::after(kReturnSeconds, GameHelper::unLockScreen));
  // The finger has let go before the balloon was full. Dropping it now takes its tag out of
  // toolsLayer before the check above runs, half a second later.
  if (isFilling()) dropBall(ball->getTag());
}

void BalloonFilling::rectEventCall(HBSprite* ball, HBSprite::RectEventType type) {
  // A small balloon hidden by startFilling() is still being dragged. The visibility test keeps it
  // from starting a second filling when it re-enters the zone.
  if (type == HBSprite::RectEventType::ENTER && ball->isVisible()) startFilling(ball);
  if (type == HBSprite::RectEventType::LEAVE && isFilling()) dropBall(ball->getTag());
}

void BalloonFilling::startFilling(HBSprite* ball) {
  const int tag = ball->getTag();
  ball->setVisible(false);

  const auto frames = numberedFrames(format("content/waterballoon/water_balloon%d_u_", tag), kFillFrames);
  balloonFull = false;
  pipeBalloon = orBlank(HBSprite::create(frames.front()));
  PWVisibleRect::setPosition(pipeBalloon, 190, 487, BORDER_LEFT);
  // It stays fixed to the pipe until onBalloonFilled() allows dragging.
  pipeBalloon->setDragAble(false);
  pipeBalloon->setData("readyBall");
  pipeBalloon->addResponseRectByNode(ballBox_);
  pipeBalloon->setRectEventCallBack([this](HBSprite* balloon, int, auto type) {
    if (type == HBSprite::RectEventType::RELEASE) store(balloon);
  });
  // Filling takes 2.6 s: a delay of 0.5 s and three frames of 0.7 s.
  pipeBalloon->runAction(act::sequence({
      act::delay(kFillDelay),
      act::animateFiles(frames, kSecondsPerFillFrame),
      act::call([this] { onBalloonFilled(); }),
  }));
  // The tag is what touchEventCall() looks for to decide whether the small balloon may reappear.
  toolsLayer->addChild(pipeBalloon, 0, tag);

  Sprite* holdTip = addSprite(toolsLayer, "content/waterballoon/holdit.png", {140, 570}, kHintZ);
  holdTip->setName(kHoldTip);
  holdTip->runAction(pulse(1.2f, 0.3f, 0.2f));
  playSound("sound/ui/watering.mp3");
}

void BalloonFilling::onBalloonFilled() {
  balloonFull = true;
  pipeBalloon->setDragAble(true);
  removeHoldTip();

  Sprite* hand = addPointingHand(pipeBalloon, kHandOnBalloon);
  hand->setName("tips");
  hand->setAnchor(kFingerTip);
  // The hand is a child of the balloon, so the point on the box has to go through world space into
  // the balloon's own space.
  const Vec2 onBox = pipeBalloon->convertToNodeSpace(ballBox_->convertToWorldSpace(kHandOnBox));
  hand->runAction(showTheWay(kHandOnBalloon, onBox, 0, 1));
}

void BalloonFilling::removeHoldTip() { toolsLayer->removeChild(toolsLayer->getChildByName(kHoldTip)); }

// Needs a balloon at the pipe, as it takes its position from there.
void BalloonFilling::dropBall(int tag) {
  removeHoldTip();
  // burst() takes this lock off after 1.8 s: 1 s of falling, 0.3 s of splashing and 0.5 s of
  // fading.
  GameHelper::lockScreen();

  Sprite* falling =
      addPicture(toolsLayer, format("content/waterballoon/water_balloon%d_drop.png", tag), pipeBalloon->getPosition());
  falling->runAction(act::sequence({
      act::together({act::rotateTo(kFallSeconds, kFallDegrees), act::moveBy(kFallSeconds, kFall),
                     act::scaleTo(kFallSeconds, kFallenScale)}),
      act::callWithNode([this, tag](Node& fallen) { burst(tag, fallen.getPosition()); }),
      act::removeSelf(),
  }));
  // The member is cleared as the balloon goes, so the next filling starts with none at the pipe.
  // This has to follow the use of its position above.
  std::exchange(pipeBalloon, nullptr)->removeFromParent();
  playSound("sound/ui/water_drop.mp3");
}

void BalloonFilling::burst(int tag, Vec2 position) {
  Sprite* splash = addPicture(toolsLayer, format("content/waterballoon/balloon_fall_%d.png", tag), position);
  // Starts at the size to which the falling balloon has shrunk, so that the change of picture does
  // not jump.
  splash->setScale(kFallenScale);
  splash->runAction(act::sequence(
      {act::scaleTo(0.3f, 1), act::fadeOut(0.5f), act::call(GameHelper::unLockScreen), act::removeSelf()}));
}

void BalloonFilling::store(HBSprite* balloon) {
  // Read first, as the balloon is removed further down.
  const int tag = balloon->getTag();
  addPicture(ballBox_, format("content/waterballoon/box_balloons_%d.png", tag), ballBox_->getContentSize().center());
  checkTool(tag);
  balloon->removeFromParent();
  if (balloon == pipeBalloon) pipeBalloon.reset();

  // The count decides, not the bar, which may still be rising for the balloon before.
  ++storedCount_;
  // Also cancels the pending onBalloonStored() of the balloon before. Nothing is lost, since the
  // new target comes from the count: two balloons give 66.66 wherever the bar stood.
  progressBar.stopAllActions();
  progressBar.runAction(act::sequence({
      act::progressTo(kProgressSeconds, kPercentPerBalloon * storedCount_),
      act::call([this] { onBalloonStored(); }),
  }));
  playSound("sound/ui/pick_up_tool.mp3");
}

void BalloonFilling::onBalloonStored() {
  if (storedCount_ < kBallCount) return;
  // Takes the pipe, the box and the remaining tools off the screen together. The bar is emptied
  // before the callback, so whoever uses it next starts from zero.
  std::exchange(toolsLayer, nullptr)->removeFromParent();
  progressBar.setPercentage(0);
  onFinished_();
}

}  // namespace game
