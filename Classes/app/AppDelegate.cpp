/*
 * Sets the game up when the engine launches it, and stops or restarts frames and sound as the app
 * leaves or returns to the foreground. onLaunch fixes the frame rate and design size, then loads
 * audio settings, search paths and rewards, and only then registers banner rules and scene
 * factories and runs the first scene. Those registrations live in shared services, so they must be
 * in place before a scene change relies on them.
 */
#include "Classes/app/AppDelegate.h"

#include <typeinfo>

#include "Classes/bridge/BannerVisibiltyService.h"
#include "Classes/bridge/RewardManager.h"
#include "Classes/scene/backspa/BackSpaScene.h"
#include "Classes/scene/balloon/WaterBalloonScene.h"
#include "Classes/scene/dressup/DressUpScene.h"
#include "Classes/scene/home/HomeScene.h"
#include "Classes/scene/logo/DefaultScene.h"
#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/scene/map/MapScene.h"
#include "Classes/scene/photo/PhotoScene.h"
#include "Classes/scene/pool/CleanPoolScene.h"
#include "Classes/scene/workshop/BikiniDesignScene.h"
#include "Classes/ui/PWVisibleRect.h"
#include "Classes/ui/flow/GameData.h"
#include "Classes/ui/flow/LoadingLayer.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr Size kDesignSize{640, 960};
constexpr float kFramesPerSecond = 60;

void introduceScenes() {
  using enum Destination;
  // Each destination is tied to a function, not a finished scene, so nothing is built here. A new
  // destination needs its own line.
  SceneEnterController& controller = *SceneEnterController::getInstance();
  controller.setFactory(Home, HomeScene::createScene);
  controller.setFactory(Map, MapScene::createScene);
  controller.setFactory(BackSpa, BackSpaScene::createScene);
  controller.setFactory(MakeUp, MakeUpScene::scene);
  controller.setFactory(Workshop, BikiniDesignScene::createScene);
  controller.setFactory(DressUp, DressUpScene::createScene);
  controller.setFactory(Photo, PhotoScene::scene);
  controller.setFactory(Pool, CleanPoolScene::createScene);
  controller.setFactory(Balloons, WaterBalloonScene::createScene);
}

// What a video has unlocked lasts for the day.
void loadRewards() {
  RewardManager& rewards = *RewardManager::getInstance();
  rewards.initReward("config/REWInfo.csv");
  if (!GameData::getInstance()->isNewDay()) return;
  // The ids go into a local list first, so the loop does not walk the manager's own records while
  // unRewardById changes them.
  std::vector<std::string> earned;
  rewards.getAllRewardedId(&earned);
  for (const std::string& id : earned) rewards.unRewardById(id);
}

// Expands to one typeid name per class, the same string that BannerVisibiltyService compares with
// the nodes on screen. A subclass of a listed class needs its own entry.
template <class... Screens>
void keepBannerOff() {
  BannerVisibiltyService::getInstance()->registerNodeClassWithOutBanner({typeid(Screens).name()...});
}

}  // namespace

Application& poolparty_start() {
  logTagged(LogPriority::Debug, "main", "%s", __func__);
  return lasting<AppDelegate>();
}

SurfaceFormat AppDelegate::surfaceFormat() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::onLaunch() {
  // The constant is a float, so this gives about 0.0167 seconds; with an int the division would
  // give 0.
  director().setFrameInterval(1 / kFramesPerSecond);
  PWVisibleRect::setupVisibleRect(kDesignSize.width, kDesignSize.height);
  PWAudioUtil::getInstance()->loadAudioConfig();
  files().addSearchPath("content/");
  files().addSearchPath("ui/");
  loadRewards();
  keepBannerOff<LoadingLayer, LoadingScene, DefaultScene, HomeScene, MapScene, PhotoScene, FadeTransition>();
  introduceScenes();
  LoadingLayer::createWithName(1);  // so that there is an ad presenter before the first scene change
  director().runScene(DefaultScene::scene());
  return true;
}

void AppDelegate::onBackground() {
  director().stopFrames();
  // Music is only paused, so that onForeground can resume it, while effects are ended for good.
  Audio::instance().pauseMusic();
  Audio::instance().stopAllEffects();
}

void AppDelegate::onForeground() {
  // Undoes onBackground. The ad presenter is used without a null check, so one must exist by now.
  director().startFrames();
  Audio::instance().resumeMusic();
  // A second ad would take the hook through which the one on screen is to pay its reward.
  if (!AdsManager::getInstance()->isFullScreenShowing()) LoadingLayerBase::_adInstance->showAd(ADS_TYPE_INTERSTITIAL);
}

}  // namespace game
