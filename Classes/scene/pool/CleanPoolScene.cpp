/*
 * Leads through the pool in a chain of callbacks: when the cleaning is finished it starts the
 * decorating, and when that is finished the closing animation plays and moves on to the next
 * scene. Check box clicks are passed to the decorating.
 */
#include "Classes/scene/pool/CleanPoolScene.h"

#include "Classes/scene/common/Props.h"

namespace game {
namespace {

constexpr int kModelZ = 50;
constexpr int kModelFrames = 4;
constexpr float kPoseSeconds = 1.5f, kSecondsPerFrame = 0.3f, kSwimSeconds = 2.5f;
constexpr Vec2 kSplashFromDiver{50, -75};

}  // namespace

bool CleanPoolScene::init() {
  if (!initWithCSBFile("pool.csb") || !getRoot()) return false;
  setBackground("content/bg/cleanthepool_bg.jpg");
  addParticle(getBgLayer(), "particle/poolwave.plist", designPoint({320, 460}), 0, ParticleSystem::kEndless);
  // The callback uses decorating_, which is filled in on the next line, so the cleaning must not
  // finish while it is being constructed.
  cleaning_.emplace(*this, [this] { decorating_->initDecoration(); });
  decorating_.emplace(*this, [this] { playModelAnimation(); });
  addButtonLayer();
  return true;
}

void CleanPoolScene::onEnter() {
  Activity::onEnter();
  if (!firstEnter) buttonLayer->playEnterAction();
}

void CleanPoolScene::onExit() {
  buttonLayer->playUIAction("out", false);
  Activity::onExit();
}

bool CleanPoolScene::onBackKeyDown() {
  goTo(&SceneEnterController::enterMapScene);
  return true;
}

void CleanPoolScene::onCheckBoxClick(CheckBox* sender, CheckBox::EventType type) {
  decorating_->onCheckBoxClick(sender, type);
}

void CleanPoolScene::playModelAnimation() {
  const auto sips = numberedFrames("content/cleanpool/modeldrink/", kModelFrames);
  Sprite* drinker = addSprite(getContentLayer(), sips.front(), {191, 706}, kModelZ);
  drinker->runAction(act::sequence({act::delay(kPoseSeconds), act::animateFiles(sips, kSecondsPerFrame)}));

  const auto dive = numberedFrames("content/cleanpool/model_dive/", kModelFrames);
  Sprite* diver = addSprite(getContentLayer(), dive.front(), {411, 689}, kModelZ);
  // The diver's sequence also times the ending: 1.5 seconds of posing, 4 frames of 0.3 seconds,
  // the splash, then 2.5 seconds more, so the scene moves on after about 5.2 seconds.
  diver->runAction(act::sequence({
      act::after(kPoseSeconds, [] { playSound("sound/ui/diving.mp3"); }),
      act::animateFiles(dive, kSecondsPerFrame),
      act::call(
          [diver] { addParticle(diver, "particle/dive.plist", diver->getContentSize().center() + kSplashFromDiver); }),
      act::after(kSwimSeconds, [this] { moveOn(*this, &SceneEnterController::enterMini2Scene); }),
  }));
}

}  // namespace game
