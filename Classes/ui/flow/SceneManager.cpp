/*
 * Drives a change through a loading scene: replaceLoaing or pushLoaing puts it up and starts a
 * repeating check, which lets it leave once the minimum time, the loading and the ad are done.
 * Leaving means running loadingCloseCall if there is one, else showing the next scene, else
 * popping. LoadingScene and LoadingLayerBase report their progress by setting the flags that the
 * check reads.
 */
#include "Classes/ui/flow/SceneManager.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr const char* kCheckKey = "timeCheckSchedule";
constexpr float kCheckInterval = 0.25f;
constexpr float kWhiteFadeSeconds = 0.5f;

bool isLoadingSceneRunning() { return dynamic_cast<LoadingScene*>(director().getRunningScene()); }

}  // namespace

bool SceneManager::isBetweenScenes() const { return director().isChangingScene() || isLoadingSceneRunning(); }

LoadingScene* SceneManager::getLoadingScene(Layer* layer) {
  LoadingScene* scene = LoadingScene::create();
  scene->addLoadingLayer(layer);
  return scene;
}

Scene* SceneManager::whiteFadeTo(Layer* layer) {
  return FadeTransition::create(kWhiteFadeSeconds, getLoadingScene(layer), kWhite);
}

void SceneManager::replaceLoaing(Scene* scene) {
  // A covered scene whose delayed call leads on must go too, or it would lie under the game for good.
  if (std::exchange(covering_, false)) popScene();
  director().replaceScene(scene);
  startLoadingTimer();
}

void SceneManager::pushLoaing(Scene* scene) {
  if (isBetweenScenes()) return;
  covering_ = true;
  director().pushScene(scene);
  startLoadingTimer();
}

void SceneManager::startLoadingTimer() {
  // loadComplete is left alone: the loading scene was created before this, and its init or loadRes
  // has already set the flag.
  minTimeReached = adsShow = adClose = false;
  loadingStartTime = gameClock().steadySeconds();
  timers_.every(kCheckKey, kCheckInterval, [this](float seconds) { timeCheckSchedule(seconds); });
}

void SceneManager::timeCheckSchedule(float) {
  // Both times are rounded down before subtracting. From 10.9 to 12.0 this gives 12 - 10 = 2, so
  // the default minimum is met after 1.1 seconds.
  const double wholeSeconds = std::floor(gameClock().steadySeconds()) - std::floor(loadingStartTime);
  if (wholeSeconds >= loadingMinTime) minTimeReached = true;
  if (wholeSeconds >= loadingMaxTime && !adsShow) loadComplete = adClose = true;
  checkGotoNext();
}

void SceneManager::checkGotoNext() {
  if (!minTimeReached || !loadComplete || !adClose) return;
  if (loadingCloseCall) {
    exitLoading();
    // Cancelled before the call, which may start another loading scene whose check uses the same
    // key.
    timers_.cancel(kCheckKey);
    std::exchange(loadingCloseCall, nullptr)();
    nextScene = nullptr;
  } else if (!showRewardingAds && gotoNextScene()) {
    timers_.cancel(kCheckKey);
  }
}

bool SceneManager::gotoNextScene() {
  // Returning false keeps the check running, so leaving is tried again a quarter of a second
  // later.
  if (director().isChangingScene()) return false;
  exitLoading();
  covering_ = false;
  if (!isLoadingSceneRunning()) {
    logInfo("当前场景不是LoadingScene类,直接调用popScene弹出");
    popScene();
    return true;
  }
  if (Scene* next = getNextScene())
    director().replaceScene(next);
  else
    popScene();
  nextScene = nullptr;
  return true;
}

void SceneManager::replaceWithTransition(Scene* transition) { director().replaceScene(transition); }

void SceneManager::pushWithTransition(Scene* transition) { director().pushScene(transition); }

void SceneManager::popScene() { director().popScene(); }

}  // namespace game
