#pragma once

#include "Classes/bridge/AdsManager.h"
#include "Classes/ui/flow/SceneManager.h"

namespace game {

// The ad presenter: it asks for an ad, keeps a loading scene up while that plays, and turns the outcome of a rewarded
// video into one RewardAdsInfo event.
class LoadingLayerBase : public Layer {
 public:
  // The newest presenter, which everyone shares. It outlives its loading scene and is then shown again in new ones.
  static RefPtr<LoadingLayerBase>& _adInstance;

  static LoadingLayerBase* create() { return createObject<LoadingLayerBase>(); }
  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // A video is asked for at once, an interstitial when the loading scene has arrived. Unless this layer is in a scene
  // already, it covers the running one meanwhile.
  void showAd(ADS_TYPE type, bool = false);

 private:
  bool showRewardAds();
  void closeRewardAds(const std::string& name, int amount, bool isFailed, SceneManager::RewardCode code);
  void rewardCallbackCheck();
  void finishAd();
  void takeOverVideo(LoadingLayerBase& previous);

  void registerAdsCallback();
  static void unRegisterAdsCallback();
  void onAdsLoaded(ADS_TYPE type);
  void onAdsLoadFailed(const std::string& message, ADS_TYPE type);
  void onAdsClicked(ADS_TYPE) {}
  void onAdsExpanded(ADS_TYPE type);
  void onAdsCollapsed(ADS_TYPE type);
  void onAdsRewarded(const std::string& name, int amount, bool isFailed);

  std::optional<ADS_TYPE> adType;
  bool adRequested = false;
};

}  // namespace game
