#pragma once

#include <functional>

#include "Classes/ui/flow/LoadingScene.h"
#include "Classes/util/Service.h"

namespace game {

// Shows a loading scene and decides four times a second whether it may leave: once its minimum time has passed and the
// ad that it waits for is over. When no ad has opened by the maximum time, it stops waiting.
class SceneManager final : public Service<SceneManager> {
 public:
  enum class RewardCode { SUCCESS = 1, SHOW_FAILED = 2, LOAD_FAILED = 4, CLOSED_TIMEOUT = 5 };
  using SceneFactory = std::function<Scene*()>;

  static constexpr float kFadeSeconds = 1;

  // `scene` is a LoadingScene or a fade to one. Nothing is pushed during a scene change.
  void replaceLoaing(Scene* scene);
  void pushLoaing(Scene* scene);
  // These wrap the layer in a loading scene and fade to that through white.
  void replaceLoaing(Layer* layer) { replaceLoaing(whiteFadeTo(layer)); }
  void pushLoaing(Layer* layer) { pushLoaing(whiteFadeTo(layer)); }
  LoadingScene* getLoadingScene(Layer* layer);
  // Whether a fade or a loading scene is on screen, or about to be.
  bool isBetweenScenes() const;

  // What replaces the loading scene when it leaves. Without a factory it is popped.
  void setNextScene(SceneFactory factory) { nextScene = std::move(factory); }
  Scene* getNextScene() { return nextScene ? nextScene() : nullptr; }
  // Called instead of leaving.
  void setLoadingCloseCall(std::function<void()> callback) { loadingCloseCall = std::move(callback); }

  float getLoadingMaxTime() const { return loadingMaxTime; }
  void setLoadingMaxTime(float seconds) { loadingMaxTime = seconds; }
  float getLoadingMinTime() const { return loadingMinTime; }
  void setLoadingMinTime(float seconds) { loadingMinTime = seconds; }

  // What the loading scene and its layer report.
  void resLoading() { loadComplete = false; }
  void loadingComplete() { loadComplete = true; }
  void enterLoading() { inLoading = true; }
  void exitLoading() { inLoading = false; }
  bool isInloading() const { return inLoading; }
  void setAdClose(bool closed) { adClose = closed; }
  void setAdsShow() { adsShow = true; }
  void setShowRewardingAds(bool showing) { showRewardingAds = showing; }
  bool isShowRewardingAds() const { return showRewardingAds; }

  // Scene changes without a loading scene.
  void replaceWithDefaultTransition(Scene* scene) {
    replaceWithTransition(FadeTransition::create(kFadeSeconds, scene));
  }
  void pushWithDefaultTransition(Scene* scene) { pushWithTransition(FadeTransition::create(kFadeSeconds, scene)); }
  void replaceWithTransition(Scene* transition);
  void pushWithTransition(Scene* transition);
  void popScene();

 private:
  Scene* whiteFadeTo(Layer* layer);
  void startLoadingTimer();
  void timeCheckSchedule(float seconds);
  void checkGotoNext();
  bool gotoNextScene();

  float loadingMaxTime = 5, loadingMinTime = 2;
  SceneFactory nextScene;
  std::function<void()> loadingCloseCall;
  bool loadComplete = false, minTimeReached = false, adClose = false, adsShow = false;
  bool inLoading = false, showRewardingAds = false;
  double loadingStartTime = 0;
  bool covering_ = false;  // the loading scene lies over another scene
  Timers timers_;
};

// The outcome of a rewarded video: the payload of the event of this name.
struct RewardAdsInfo {
  static constexpr const char* kEvent = "reward_callback";

  std::string rewardName;
  bool isFailed = false;
  SceneManager::RewardCode rewardCode{};
};

}  // namespace game
