#include "host/desktop/DesktopAds.h"

#include "Classes/bridge/wire/AdBridges.h"
#include "engine/core/Mailbox.h"
#include "engine/scene/Director.h"
#include "host/desktop/Card.h"
#include "host/desktop/LocalHostObject.h"

namespace game {
namespace {

// The card of one kind of ad; null while that kind is not showing.
using Slot = std::shared_ptr<WeakPtr<Card>>;

Slot emptySlot() { return std::make_shared<WeakPtr<Card>>(); }

bool isShowing(const Slot& slot) { return *slot && (*slot)->getParent(); }

// Has a bridge hear of an event before the next frame, so never inside the call that caused it.
template <class Bridge, class... Parameters, class... Arguments>
void report(void (Bridge::*event)(Parameters...), Arguments... arguments) {
  postToNextFrame([=] { (Bridge::getInstance()->*event)(arguments...); });
}

Vec2 bannerPixels(const Slot& banner) {
  const Node* strip = isShowing(banner) ? (*banner)->findByName("strip") : nullptr;
  if (!strip) return {0, 0};
  return strip->getContentSize().extent() * director().getFrameSize().width / visibleSize().width;
}

void registerBanner(bool demoAds) {
  const Slot banner = emptySlot();
  const auto host = std::make_shared<LocalHostObject>();
  host->define("show", [banner, demoAds] {
    if (!demoAds || isShowing(banner)) return;
    *banner = Card::showStrip("banner");
    if (!*banner) return;
    (*banner)->onTap("strip", [] { report(&BannerAdsJNI::onBannerClicked); });
    report(&BannerAdsJNI::onBannerLoaded);
  });
  host->define("remove", [banner] {
    if (isShowing(banner)) (*banner)->removeFromParent();
  });
  // This host has one place for the banner: the bottom edge.
  host->define("setLayout", [](int) {});
  host->define("getAdViewWidth", [banner] { return static_cast<int>(bannerPixels(banner).x); });
  host->define("getAdViewHeight", [banner] { return static_cast<int>(bannerPixels(banner).y); });
  BannerAdsJNI::getInstance()->init(host);
}

void registerInterstitial(bool demoAds) {
  const auto host = std::make_shared<LocalHostObject>();
  host->define("show", [ad = emptySlot(), demoAds] {
    if (isShowing(ad)) return false;
    *ad = demoAds ? Card::showDialog("interstitial") : nullptr;
    if (!*ad) {
      // Saying so lets a loading screen go without waiting for an ad that will not come.
      report(&InterstitialAdsJNI::onInterstitialFailed, "no ad to show");
      return false;
    }
    report(&InterstitialAdsJNI::onInterstitialExpanded);
    (*ad)->onClosed = [] { report(&InterstitialAdsJNI::onInterstitialCollapsed); };
    return true;
  });
  InterstitialAdsJNI::getInstance()->init(host);
}

void registerRewarded() {
  const auto host = std::make_shared<LocalHostObject>();
  host->define("show", [clip = emptySlot()] {
    if (isShowing(clip)) return false;
    *clip = Card::showClip("reward_clip");
    if (!*clip) return false;
    report(&RewardedAdsJNI::onRewardedExpanded);
    (*clip)->onClosed = [] {
      report(&RewardedAdsJNI::onRewarded, "gift", 1, /*failed=*/false);
      report(&RewardedAdsJNI::onRewardedCollapsed);
    };
    return true;
  });
  RewardedAdsJNI::getInstance()->init(host);
}

}  // namespace

void registerDesktopAds(bool demoAds) {
  registerBanner(demoAds);
  registerInterstitial(demoAds);
  registerRewarded();
}

}  // namespace game
