/*
 * Forwards the calls of the four ad facades to their JNI bridges, one singleton for each kind of
 * ad. No state is kept here, so sizes and readiness are asked of the bridge on every call. Events
 * travel the other way, from the bridges to the callbacks and delegates of these facades.
 */
#include <cstdio>

#include "Classes/bridge/ads/BannerAds.h"
#include "Classes/bridge/ads/InterstitialAds.h"
#include "Classes/bridge/ads/KMVNativeAds.h"
#include "Classes/bridge/ads/RewardedAds.h"
#include "Classes/bridge/wire/AdBridges.h"

namespace game {

void BannerAds::show() { BannerAdsJNI::getInstance()->show(); }
void BannerAds::remove() { BannerAdsJNI::getInstance()->remove(); }
// The unscoped enum converts by itself to the int code that the bridge takes.
void BannerAds::setLayout(LAYOUT_TYPE layout) { BannerAdsJNI::getInstance()->setLayout(layout); }
float BannerAds::getBannerWidth() { return BannerAdsJNI::getInstance()->getAdViewWidth(); }
float BannerAds::getBannerHeight() { return BannerAdsJNI::getInstance()->getAdViewHeight(); }

bool InterstitialAds::show() { return InterstitialAdsJNI::getInstance()->show(); }

bool RewardedAds::show() { return RewardedAdsJNI::getInstance()->show(); }

// KMVNativeAds pairs with NativeBannerAdsJNI, although the names differ.
void KMVNativeAds::preload() {
  std::puts("KMVNativeAds");
  NativeBannerAdsJNI::getInstance()->preload();
}

void KMVNativeAds::show() { NativeBannerAdsJNI::getInstance()->show(); }
void KMVNativeAds::remove() { NativeBannerAdsJNI::getInstance()->remove(); }
void KMVNativeAds::setAutoShow(bool autoShow) { NativeBannerAdsJNI::getInstance()->setAutoShow(autoShow); }
bool KMVNativeAds::isAutoShow() { return NativeBannerAdsJNI::getInstance()->isAutoShow(); }
void KMVNativeAds::setVisible(bool visible) { NativeBannerAdsJNI::getInstance()->setVisible(visible); }
void KMVNativeAds::setDebugMode(bool on) { NativeBannerAdsJNI::getInstance()->setDebugMode(on); }
void KMVNativeAds::setLayout(NativeAdsLayoutType layout) { NativeBannerAdsJNI::getInstance()->setLayout(layout); }

}  // namespace game
