/*
 * Declares the banner's facade: requests go out through its methods, and events come back through
 * the inherited callbacks and an optional delegate.
 */
#pragma once

#include "Classes/bridge/ads/AdCallbacks.h"
#include "Classes/util/Service.h"

namespace game {

// Where the banner sits. The host defines the codes.
enum LAYOUT_TYPE : int {};

class BannerAdsDelegate {
 public:
  virtual void onBannerLoaded() {}
  virtual void onBannerLoadFailed(const std::string& /*message*/) {}
  virtual void onBannerClicked() {}
  virtual void onBannerExpanded() {}
  virtual void onBannerCollapsed() {}

 protected:
  ~BannerAdsDelegate() = default;
};

class BannerAds final : public Service<BannerAds>, public AdCallbacks {
 public:
  void show();
  void remove();
  void setLayout(LAYOUT_TYPE layout);
  float getBannerWidth();
  float getBannerHeight();

  // Borrowed, so clear it before the listener is destroyed; null means no listener.
  BannerAdsDelegate* delegate = nullptr;
};

}  // namespace game
