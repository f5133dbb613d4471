#pragma once

#include "Classes/bridge/ads/AdCallbacks.h"
#include "Classes/util/Service.h"

namespace game {

// Where the native banner sits. The host defines the codes.
enum NativeAdsLayoutType : int {};

class KMVNativeAdsDelegate {
 public:
  virtual void onNativeLoaded() {}
  virtual void onNativeLoadFailed(const std::string& /*message*/) {}
  virtual void onNativeClicked() {}
  virtual void onNativeExpanded() {}
  virtual void onNativeCollapsed() {}

 protected:
  ~KMVNativeAdsDelegate() = default;
};

// A banner that the host lays out itself. AdsManager does not manage it: its user sets the callbacks here.
class KMVNativeAds final : public Service<KMVNativeAds>, public AdCallbacks {
 public:
  void preload();
  void show();
  void remove();
  void setAutoShow(bool autoShow);
  bool isAutoShow();
  void setVisible(bool visible);
  void setDebugMode(bool on);
  void setLayout(NativeAdsLayoutType layout);

  KMVNativeAdsDelegate* delegate = nullptr;
};

}  // namespace game
