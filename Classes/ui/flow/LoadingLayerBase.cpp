#include "Classes/ui/flow/LoadingLayerBase.h"

#include "engine/action/Actions.h"
#include "engine/core/Events.h"
#include "engine/core/Lasting.h"

namespace game {
namespace {

using enum SceneManager::RewardCode;

// Some ad networks report the reward only after the video has closed.
constexpr float kRewardPatience = 5;
constexpr const char* kRewardCheckKey = "rewardCallbackCheck";

SceneManager& manager() { return *SceneManager::getInstance(); }
AdsManager& ads() { return *AdsManager::getInstance(); }

}  // namespace

RefPtr<LoadingLayerBase>& LoadingLayerBase::_adInstance = lasting<RefPtr<LoadingLayerBase>>();

bool LoadingLayerBase::init() {
  const RefPtr<LoadingLayerBase> previous = std::exchange(_adInstance, this);
  if (previous && manager().isShowRewardingAds()) takeOverVideo(*previous);
  return true;
}

// A scene change has overtaken a video. Its presenter is about to die, and no loading scene leaves until someone has
// heard the video end.
void LoadingLayerBase::takeOverVideo(LoadingLayerBase& previous) {
  registerAdsCallback();
  if (!previous.timers().has(kRewardCheckKey)) return;
  previous.timers().cancel(kRewardCheckKey);
  onAdsCollapsed(ADS_TYPE_REWARDED);
}

void LoadingLayerBase::showAd(ADS_TYPE type, bool) {
  const bool isVideo = type == ADS_TYPE_REWARDED;
  if (manager().isShowRewardingAds() || (isVideo && manager().isBetweenScenes())) return;
  registerAdsCallback();
  if (isVideo && !showRewardAds()) return;
  if (!getParent()) manager().pushLoaing(manager().getLoadingScene(this));
  adType = type;
  adRequested = true;
}

void LoadingLayerBase::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  manager().enterLoading();
  if (!adRequested) return manager().setAdClose(true);
  if (adType == ADS_TYPE_REWARDED) return;
  runAction(act::call([this, type = *adType] {
    if (!adRequested) return;
    // Before asking, since the ad may already be over when the call returns.
    if (type == ADS_TYPE_INTERSTITIAL) manager().setAdClose(false);
    ads().showAds(type);
  }));
}

void LoadingLayerBase::onExit() {
  Layer::onExit();
  manager().exitLoading();
  adRequested = false;
  // When a second scene change has overtaken this one, the hooks are its presenter's.
  if (_adInstance == this) unRegisterAdsCallback();
}

bool LoadingLayerBase::showRewardAds() {
  if (ads().showAds(ADS_TYPE_REWARDED)) return true;
  closeRewardAds("", 0, true, SHOW_FAILED);
  manager().setNextScene(nullptr);
  return false;
}

void LoadingLayerBase::rewardCallbackCheck() { closeRewardAds("", 0, false, CLOSED_TIMEOUT); }

void LoadingLayerBase::closeRewardAds(const std::string& name, int, bool isFailed, SceneManager::RewardCode code) {
  const RewardAdsInfo info{name, isFailed, code};
  dispatchEvent(RewardAdsInfo::kEvent, &info);
  manager().setShowRewardingAds(false);
  finishAd();
}

// The ad may be an earlier one, which was overtaken by this scene change. Ours is then not asked for any more, as
// nobody would hear of its end.
void LoadingLayerBase::finishAd() {
  unRegisterAdsCallback();
  adRequested = false;
  manager().setAdClose(true);
}

void LoadingLayerBase::registerAdsCallback() {
  const auto bound = [this](auto handler) { return whileAlive(this, std::bind_front(handler, this)); };
  ads().onAdsLoaded = bound(&LoadingLayerBase::onAdsLoaded);
  ads().onAdsLoadFailed = bound(&LoadingLayerBase::onAdsLoadFailed);
  ads().onAdsClicked = bound(&LoadingLayerBase::onAdsClicked);
  ads().onAdsExpanded = bound(&LoadingLayerBase::onAdsExpanded);
  ads().onAdsCollapsed = bound(&LoadingLayerBase::onAdsCollapsed);
  ads().onAdsRewarded = bound(&LoadingLayerBase::onAdsRewarded);
}

void LoadingLayerBase::unRegisterAdsCallback() {
  ads().onAdsLoaded = ads().onAdsClicked = ads().onAdsExpanded = ads().onAdsCollapsed = nullptr;
  ads().onAdsLoadFailed = nullptr;
  ads().onAdsRewarded = nullptr;
}

void LoadingLayerBase::onAdsLoaded(ADS_TYPE type) {
  if (manager().isInloading() && type == adType && type != ADS_TYPE_REWARDED) ads().showAds(type);
}

void LoadingLayerBase::onAdsLoadFailed(const std::string&, ADS_TYPE type) {
  if (type == ADS_TYPE_INTERSTITIAL) manager().setAdClose(true);
  if (type == ADS_TYPE_REWARDED) closeRewardAds("", 0, true, LOAD_FAILED);
}

void LoadingLayerBase::onAdsExpanded(ADS_TYPE type) {
  if (type == ADS_TYPE_BANNER) return;
  if (type == ADS_TYPE_REWARDED) manager().setShowRewardingAds(true);
  manager().setAdsShow();
  manager().setAdClose(false);
}

void LoadingLayerBase::onAdsCollapsed(ADS_TYPE type) {
  if (type == ADS_TYPE_REWARDED) timers().once(kRewardCheckKey, kRewardPatience, [this] { rewardCallbackCheck(); });
  if (type == ADS_TYPE_INTERSTITIAL) finishAd();
}

void LoadingLayerBase::onAdsRewarded(const std::string& name, int amount, bool isFailed) {
  timers().cancel(kRewardCheckKey);
  closeRewardAds(name, amount, isFailed, SUCCESS);
}

}  // namespace game
