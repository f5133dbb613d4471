/*
 * Declares four bridges, for banner, interstitial, rewarded and native banner ads. Each inherits
 * its registration from HostBridge and keeps its own host object and method ids, so registering
 * one does not make another callable. Until init() has found a bridge's methods, its calls have no
 * host method to go to. The "on" methods take no part in that path: they are the entry points for
 * events from the host.
 */
#pragma once

#include "Classes/bridge/wire/HostBridge.h"
#include "Classes/util/Service.h"

namespace game {

// HostBridge's destructor is protected and not virtual, so the object has to be destroyed as a
// BannerAdsJNI, not through a HostBridge pointer.
class BannerAdsJNI final : public Service<BannerAdsJNI>, public HostBridge {
 public:
  BannerAdsJNI();

  void show();
  void remove();
  void setLayout(int layout);
  float getAdViewWidth();
  float getAdViewHeight();

  void onBannerLoaded();
  void onBannerLoadFailed(const std::string& message);
  void onBannerClicked();
  void onBannerExpanded();
  void onBannerCollapsed();
};

class InterstitialAdsJNI final : public Service<InterstitialAdsJNI>, public HostBridge {
 public:
  InterstitialAdsJNI();

  bool show();

  void onInterstitialLoaded();
  void onInterstitialFailed(const std::string& message);
  void onInterstitialClicked();
  void onInterstitialExpanded();
  void onInterstitialCollapsed();
};

class RewardedAdsJNI final : public Service<RewardedAdsJNI>, public HostBridge {
 public:
  RewardedAdsJNI();

  bool show();

  void onRewardedLoaded();
  void onRewardedFailed(const std::string& message);
  void onRewardedClicked();
  void onRewardedExpanded();
  void onRewarded(const std::string& name, int amount, bool failed);
  void onRewardedCollapsed();
};

class NativeBannerAdsJNI final : public Service<NativeBannerAdsJNI>, public HostBridge {
 public:
  NativeBannerAdsJNI();

  void preload();
  void show();
  void remove();
  void setAutoShow(bool autoShow);
  bool isAutoShow();
  void setVisible(bool visible);
  void setDebugMode(bool on);
  void setLayout(int layout);

  void onNativeLoaded();
  void onNativeLoadFailed(const std::string& message);
  void onNativeClicked();
  void onNativeExpanded();
  void onNativeCollapsed();
};

}  // namespace game
