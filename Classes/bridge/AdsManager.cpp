/*
 * Joins the banner, interstitial and rewarded facades into one object, wired up when it is
 * constructed. Each facade reports over two paths: its callbacks lead to the public hooks, and its
 * delegate calls keep the count of full-screen ads. Requests go the other way, chosen by ADS_TYPE.
 */
#include "Classes/bridge/AdsManager.h"

#include "Classes/util/Callback.h"

namespace game {

AdsManager::AdsManager() {
  initBannerAdsDelegate();
  initInterstitialAdsDelegate();
  initRewardedAdsDelegate();
  initNativeAdsDelegate();
}

bool AdsManager::showAds(ADS_TYPE type) {
  switch (type) {
    case ADS_TYPE_BANNER: BannerAds::getInstance()->show(); return true;
    case ADS_TYPE_INTERSTITIAL: return InterstitialAds::getInstance()->show();
    case ADS_TYPE_REWARDED: return RewardedAds::getInstance()->show();
  }
  // Reached by a value that is none of the three types.
  return false;
}

void AdsManager::removeAds(ADS_TYPE type) {
  if (type == ADS_TYPE_BANNER) BannerAds::getInstance()->remove();
}

void AdsManager::setLayoutBanner(LAYOUT_TYPE layout) { BannerAds::getInstance()->setLayout(layout); }
float AdsManager::getBannerWidth() { return BannerAds::getInstance()->getBannerWidth(); }
float AdsManager::getBannerHeight() { return BannerAds::getInstance()->getBannerHeight(); }

void AdsManager::initBannerAdsDelegate() {
  forwardToHooks(*BannerAds::getInstance(), ADS_TYPE_BANNER);
  BannerAds::getInstance()->delegate = this;
}

void AdsManager::initInterstitialAdsDelegate() {
  forwardToHooks(*InterstitialAds::getInstance(), ADS_TYPE_INTERSTITIAL);
  InterstitialAds::getInstance()->delegate = this;
}

void AdsManager::initRewardedAdsDelegate() {
  RewardedAds* videos = RewardedAds::getInstance();
  forwardToHooks(*videos, ADS_TYPE_REWARDED);
  // Set apart from forwardToHooks because only videos report a reward, and the hook gets no
  // ADS_TYPE.
  videos->rewardedCallback = [this](const std::string& name, int amount, bool failed) {
    callIfSet(onAdsRewarded, name, amount, failed);
  };
  videos->delegate = this;
}

// The lambdas look a hook up when the event comes, so hooks may be set or replaced after this
// wiring.
void AdsManager::forwardToHooks(AdCallbacks& facade, ADS_TYPE type) {
  facade.loadedCallback = [this, type] { callIfSet(onAdsLoaded, type); };
  facade.failedCallback = [this, type](const std::string& message) { callIfSet(onAdsLoadFailed, message, type); };
  facade.clickedCallback = [this, type] { callIfSet(onAdsClicked, type); };
  facade.expandedCallback = [this, type] { callIfSet(onAdsExpanded, type); };
  facade.collapsedCallback = [this, type] { callIfSet(onAdsCollapsed, type); };
}

}  // namespace game
