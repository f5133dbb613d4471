/*
 * Joins the ad facades to their Java counterparts through JNI, in both directions. Going out, each
 * bridge names its host methods in its constructor and later reaches them with call, or with ask
 * when a result is wanted. Coming in, an event method hands over to report, which fetches the
 * matching facade and tells its callback and then its delegate.
 */
#include "Classes/bridge/wire/AdBridges.h"

#include "Classes/bridge/ads/BannerAds.h"
#include "Classes/bridge/ads/InterstitialAds.h"
#include "Classes/bridge/ads/KMVNativeAds.h"
#include "Classes/bridge/ads/RewardedAds.h"
#include "Classes/util/Callback.h"

namespace game {
namespace {

// An entry holds the Java name, the JNI signature and the text for a failed lookup. In a signature
// the parentheses hold the argument types: ()V takes nothing and returns nothing, (I)V takes an
// int, and ()Z returns a boolean.
constexpr HostMethod kShow{"show", "()V", "JNI get Java method show Failed!"};
// JNI finds a method by name and signature together, so the show that answers with a boolean needs
// its own entry beside the void one.
constexpr HostMethod kShowIfReady{"show", "()Z", kShow.lookupFailure};
constexpr HostMethod kRemove{"remove", "()V", "JNI get Java method remove Failed!"};
constexpr HostMethod kSetLayout{"setLayout", "(I)V", "JNI get Java method setLayout Failed!"};
constexpr HostMethod kGetWidth{"getAdViewWidth", "()I", "JNI get Java method getAdviewWidth Failed!"};
constexpr HostMethod kGetHeight{"getAdViewHeight", "()I", "JNI get Java method getAdviewHeight Failed!"};
constexpr HostMethod kPreload{"preload", "()V", "JNI get Java method preload Failed!"};
constexpr HostMethod kSetAutoShow{"setAutoShow", "(Z)V", "JNI get Java method setAutoShow Failed!"};
constexpr HostMethod kIsAutoShow{"isAutoShow", "()Z", "JNI get Java method isAutoShow Failed!"};
constexpr HostMethod kSetVisible{"setVisible", "(Z)V", "JNI get Java method setVisible Failed!"};
constexpr HostMethod kSetDebugMode{"setDebugMode", "(Z)V", "JNI get Java method setDebugMode Failed!"};

// Only the class message and the method list differ from bridge to bridge. The list holds
// addresses, which stay valid because the constants above live as long as the program.
HostContract adContract(const char* classFailure, std::vector<const HostMethod*> methods) {
  return {
      .classFailure = classFailure, .objectFailure = "Cache JNI jobject Java Failed!", .methods = std::move(methods)};
}

// Hands an event to the facade whose callback and delegate operation are named.
template <class Facade, class Callback, class Event, class... Arguments>
void report(Callback callback, Event event, const Arguments&... arguments) {
  Facade* facade = Facade::getInstance();
  callIfSet(facade->*callback, arguments...);
  // The delegate is read after the callback's turn, so a callback that sets or clears it decides
  // who hears this very event. With a null delegate the callback is the only listener.
  if (facade->delegate) (facade->delegate->*event)(arguments...);
}

// Pointers to members of AdCallbacks fit all four facades, since each derives from it.
constexpr auto kLoaded = &AdCallbacks::loadedCallback;
constexpr auto kFailed = &AdCallbacks::failedCallback;
constexpr auto kClicked = &AdCallbacks::clickedCallback;
constexpr auto kExpanded = &AdCallbacks::expandedCallback;
constexpr auto kCollapsed = &AdCallbacks::collapsedCallback;
// Points into RewardedAds itself, so report accepts it only with that facade.
constexpr auto kRewarded = &RewardedAds::rewardedCallback;

}  // namespace

BannerAdsJNI::BannerAdsJNI()
    : HostBridge(adContract("initial JNI BannerAds class Failed!",
                            {&kShow, &kRemove, &kSetLayout, &kGetWidth, &kGetHeight})) {}

void BannerAdsJNI::show() { call(kShow); }
void BannerAdsJNI::remove() { call(kRemove); }
void BannerAdsJNI::setLayout(int layout) { call(kSetLayout, layout); }
// Java answers with an int, so a width of 320 becomes 320.0f here.
float BannerAdsJNI::getAdViewWidth() { return static_cast<float>(ask(kGetWidth, 0)); }
float BannerAdsJNI::getAdViewHeight() { return static_cast<float>(ask(kGetHeight, 0)); }

void BannerAdsJNI::onBannerLoaded() { report<BannerAds>(kLoaded, &BannerAdsDelegate::onBannerLoaded); }
// The same message goes to the callback and to the delegate.
void BannerAdsJNI::onBannerLoadFailed(const std::string& message) {
  report<BannerAds>(kFailed, &BannerAdsDelegate::onBannerLoadFailed, message);
}
void BannerAdsJNI::onBannerClicked() { report<BannerAds>(kClicked, &BannerAdsDelegate::onBannerClicked); }
void BannerAdsJNI::onBannerExpanded() { report<BannerAds>(kExpanded, &BannerAdsDelegate::onBannerExpanded); }
void BannerAdsJNI::onBannerCollapsed() { report<BannerAds>(kCollapsed, &BannerAdsDelegate::onBannerCollapsed); }

// Names the boolean form of show, since InterstitialAdsJNI::show has to return an answer.
InterstitialAdsJNI::InterstitialAdsJNI()
    : HostBridge(adContract("initial JNI InterstitialAds class Failed!", {&kShowIfReady})) {}

bool InterstitialAdsJNI::show() { return ask(kShowIfReady, false); }

void InterstitialAdsJNI::onInterstitialLoaded() {
  report<InterstitialAds>(kLoaded, &InterstitialAdsDelegate::onInterstitialLoaded);
}
void InterstitialAdsJNI::onInterstitialFailed(const std::string& message) {
  report<InterstitialAds>(kFailed, &InterstitialAdsDelegate::onInterstitialFailed, message);
}
void InterstitialAdsJNI::onInterstitialClicked() {
  report<InterstitialAds>(kClicked, &InterstitialAdsDelegate::onInterstitialClicked);
}
void InterstitialAdsJNI::onInterstitialExpanded() {
  report<InterstitialAds>(kExpanded, &InterstitialAdsDelegate::onInterstitialExpanded);
}
void InterstitialAdsJNI::onInterstitialCollapsed() {
  report<InterstitialAds>(kCollapsed, &InterstitialAdsDelegate::onInterstitialCollapsed);
}

RewardedAdsJNI::RewardedAdsJNI() : HostBridge(adContract("initial JNI RewardedAds class Failed!", {&kShowIfReady})) {}

bool RewardedAdsJNI::show() { return ask(kShowIfReady, false); }

void RewardedAdsJNI::onRewardedLoaded() { report<RewardedAds>(kLoaded, &RewardedAdsDelegate::onRewardedLoaded); }
void RewardedAdsJNI::onRewardedFailed(const std::string& message) {
  report<RewardedAds>(kFailed, &RewardedAdsDelegate::onRewardedFailed, message);
}
void RewardedAdsJNI::onRewardedClicked() { report<RewardedAds>(kClicked, &RewardedAdsDelegate::onRewardedClicked); }
void RewardedAdsJNI::onRewardedExpanded() { report<RewardedAds>(kExpanded, &RewardedAdsDelegate::onRewardedExpanded); }
// The failed flag is passed on as it came, so a listener must test it before paying the reward.
void RewardedAdsJNI::onRewarded(const std::string& name, int amount, bool failed) {
  report<RewardedAds>(kRewarded, &RewardedAdsDelegate::onRewarded, name, amount, failed);
}
void RewardedAdsJNI::onRewardedCollapsed() {
  report<RewardedAds>(kCollapsed, &RewardedAdsDelegate::onRewardedCollapsed);
}

// Names every method that the calls below use, with the void form of show.
NativeBannerAdsJNI::NativeBannerAdsJNI()
    : HostBridge(adContract(
          "initial JNI NativeBannerAds class Failed!",
          {&kPreload, &kSetAutoShow, &kShow, &kIsAutoShow, &kSetVisible, &kRemove, &kSetDebugMode, &kSetLayout})) {}

void NativeBannerAdsJNI::preload() {
  hostLog("JNI get Java NativeBannerAdsJNI method preload 11!");
  // Leaving here means that the second log line appears only when canCall let the call go ahead,
  // so the log shows how far a preload came.
  if (!canCall(kPreload)) return;
  call(kPreload);
  hostLog("JNI get Java  NativeBannerAdsJNI method preload 22!");
}

void NativeBannerAdsJNI::show() { call(kShow); }
void NativeBannerAdsJNI::remove() { call(kRemove); }
void NativeBannerAdsJNI::setAutoShow(bool autoShow) { call(kSetAutoShow, autoShow); }
bool NativeBannerAdsJNI::isAutoShow() { return ask(kIsAutoShow, false); }
void NativeBannerAdsJNI::setVisible(bool visible) { call(kSetVisible, visible); }
void NativeBannerAdsJNI::setDebugMode(bool on) { call(kSetDebugMode, on); }
void NativeBannerAdsJNI::setLayout(int layout) { call(kSetLayout, layout); }

// The events of this bridge go to KMVNativeAds, the facade whose requests it carries.
void NativeBannerAdsJNI::onNativeLoaded() { report<KMVNativeAds>(kLoaded, &KMVNativeAdsDelegate::onNativeLoaded); }
void NativeBannerAdsJNI::onNativeLoadFailed(const std::string& message) {
  report<KMVNativeAds>(kFailed, &KMVNativeAdsDelegate::onNativeLoadFailed, message);
}
void NativeBannerAdsJNI::onNativeClicked() { report<KMVNativeAds>(kClicked, &KMVNativeAdsDelegate::onNativeClicked); }
void NativeBannerAdsJNI::onNativeExpanded() {
  report<KMVNativeAds>(kExpanded, &KMVNativeAdsDelegate::onNativeExpanded);
}
void NativeBannerAdsJNI::onNativeCollapsed() {
  report<KMVNativeAds>(kCollapsed, &KMVNativeAdsDelegate::onNativeCollapsed);
}

}  // namespace game
