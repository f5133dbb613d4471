#pragma once

#include "Classes/bridge/ads/BannerAds.h"
#include "Classes/bridge/ads/InterstitialAds.h"
#include "Classes/bridge/ads/RewardedAds.h"

namespace game {

enum ADS_TYPE : int {
  ADS_TYPE_BANNER = 0xAA0,
  ADS_TYPE_INTERSTITIAL = 0xAA2,
  ADS_TYPE_REWARDED = 0xAA4,
};

// The one object through which the game shows ads and hears what became of them.
class AdsManager final : public Service<AdsManager>,
                         public BannerAdsDelegate,
                         public InterstitialAdsDelegate,
                         public RewardedAdsDelegate {
 public:
  AdsManager();

  // False when the host has no full-screen ad of that kind ready. The banner always answers true.
  bool showAds(ADS_TYPE type);
  // Only the banner can be removed; the player closes the others.
  void removeAds(ADS_TYPE type);
  bool isFullScreenShowing() const { return fullScreenCount > 0; }

  void setLayoutBanner(LAYOUT_TYPE layout);
  float getBannerWidth();
  float getBannerHeight();

  // Assign these directly, also from inside one of them. A hook runs before its event is counted, so a closing ad is
  // still showing during onAdsCollapsed.
  std::function<void(ADS_TYPE)> onAdsLoaded;
  std::function<void(const std::string& message, ADS_TYPE)> onAdsLoadFailed;
  std::function<void(ADS_TYPE)> onAdsClicked;
  std::function<void(ADS_TYPE)> onAdsExpanded;
  std::function<void(ADS_TYPE)> onAdsCollapsed;
  std::function<void(const std::string& name, int amount, bool failed)> onAdsRewarded;

 private:
  void initBannerAdsDelegate();
  void initInterstitialAdsDelegate();
  void initRewardedAdsDelegate();
  // Native banners have no ADS_TYPE to report under, so their events stay with KMVNativeAds.
  void initNativeAdsDelegate() {}
  void forwardToHooks(AdCallbacks& facade, ADS_TYPE type);

  void onInterstitialExpanded() override { ++fullScreenCount; }
  void onInterstitialCollapsed() override { --fullScreenCount; }
  void onRewardedExpanded() override { ++fullScreenCount; }
  void onRewardedCollapsed() override { --fullScreenCount; }

  int fullScreenCount = 0;
};

}  // namespace game
