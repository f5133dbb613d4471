/*
 * Lets the game show an interstitial ad and hear of its events through callbacks or a delegate,
 * which overrides just the events it needs.
 */
#pragma once

#include "Classes/bridge/ads/AdCallbacks.h"
#include "Classes/util/Service.h"

namespace game {

class InterstitialAdsDelegate {
 public:
  virtual void onInterstitialLoaded() {}
  virtual void onInterstitialFailed(const std::string& /*message*/) {}
  virtual void onInterstitialClicked() {}
  virtual void onInterstitialExpanded() {}
  virtual void onInterstitialCollapsed() {}

 protected:
  ~InterstitialAdsDelegate() = default;
};

class InterstitialAds final : public Service<InterstitialAds>, public AdCallbacks {
 public:
  // False when the host has no ad ready.
  bool show();

  // Borrowed; set it back to null before the listener goes away.
  InterstitialAdsDelegate* delegate = nullptr;
};

}  // namespace game
