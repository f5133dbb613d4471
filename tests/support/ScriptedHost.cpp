/*
 * Stands in for the application layer behind the bridges. Each bridge holds an Object, which turns
 * a method id back into a name such as "RewardedAds.show" and passes the call to answer. That
 * records the call and picks the result, from the fixed answers first and then from the script.
 * What the host reports back waits in events_, so it arrives after the call has returned. An open
 * ad is represented by closeAd_, which holds what is to happen when it closes.
 */
#include "tests/support/ScriptedHost.h"

#include <algorithm>

#include "Classes/bridge/wire/AdBridges.h"
#include "Classes/bridge/wire/AnalyticsJNI.h"
#include "Classes/bridge/wire/MoreGamesJNI.h"
#include "Classes/bridge/wire/NewBlastJNI.h"
#include "Classes/bridge/wire/RuntimePermissionJNI.h"
#include "Classes/bridge/wire/SystemFunctionJNI.h"
#include "Classes/depends/component/internal/android/systemfunction/SystemFunctionManager.h"
#include "engine/platform/Files.h"

namespace game {

// Has every method that it is asked for.
class ScriptedHost::Object : public HostObject {
 public:
  Object(std::string name, std::weak_ptr<ScriptedHost*> host) : name_(std::move(name)), host_(std::move(host)) {}

  // The id is an index into methods_. The signature is ignored, so overloads share a name, and
  // asking twice gives two ids for the same text.
  std::optional<MethodId> findMethod(const char* name, const char*) override {
    methods_.push_back(name_ + "." + name);
    return methods_.size() - 1;
  }

  HostValue call(MethodId method, Arguments arguments) override {
    const auto host = host_.lock();
    return host ? (*host)->answer({methods_[method], {arguments.begin(), arguments.end()}}) : HostValue();
  }

 private:
  std::string name_;
  std::weak_ptr<ScriptedHost*> host_;
  TextList methods_;
};

ScriptedHost::ScriptedHost(std::string root) : storageRoot(std::move(root)) {
  // Paths are built on a root without a slash at its end, while the harness hands over one with
  // it.
  if (storageRoot.ends_with('/')) storageRoot.pop_back();
  answers = {
      {"SystemFunction.isTablet", false},
      {"SystemFunction.isRate", false},
      {"SystemFunction.densityScale", 2.f},
      {"MoreGames.getButtonImagePath", "host/more_games/button.png"},
      {"MoreGames.getSmallButtonImagePath", "host/more_games/button_small.png"},
      {"MoreGames.getFirstAppIconPath", "host/more_games/icons/1.png"},
  };

  // Calls are recorded under these names, which differ in places from those of the classes:
  // permission requests appear as "Permission.requestRuntimePermissions".
  const std::pair<HostBridge*, const char*> bridges[] = {
      {BannerAdsJNI::getInstance(), "BannerAds"},          {InterstitialAdsJNI::getInstance(), "InterstitialAds"},
      {RewardedAdsJNI::getInstance(), "RewardedAds"},      {NativeBannerAdsJNI::getInstance(), "NativeBannerAds"},
      {AnalyticsJNI::getInstance(), "Analytics"},          {SystemFunctionJNI::getInstance(), "SystemFunction"},
      {RuntimePermissionJNI::getInstance(), "Permission"}, {MoreGamesJNI::getInstance(), "MoreGames"},
      {NewBlastJNI::getInstance(), "NewsBlast"},           {SystemFunctionManager::getInstance(), "QFSystemFunction"},
  };
  for (const auto& [bridge, name] : bridges) bridge->init(std::make_shared<Object>(name, self_));
}

HostValue ScriptedHost::answer(const Call& call) {
  // Runs before the call is recorded and answered, so it can still change the script for this very
  // call.
  if (onCall) onCall(call);
  calls_.push_back(call);
  const std::string& method = call.method;
  // A fixed answer ends the matter: one for "BannerAds.show" leaves isBannerShowing() as it was,
  // and one for "RewardedAds.show" opens no ad.
  if (answers.contains(method)) return answers[method];

  if (method == "InterstitialAds.show") return showInterstitial();
  if (method == "RewardedAds.show") return showVideo();
  // Matched by the ending, whichever bridge asks.
  if (method.ends_with(".checkNetworkAvailable")) return network;
  if (method.ends_with(".getSdCardPath")) return storageRoot;
  if (method.ends_with(".listAssetFiles")) return files().countIn(std::get<std::string>(call.arguments[0]));

  if (method == "BannerAds.show") bannerShowing_ = true;
  if (method == "BannerAds.remove") bannerShowing_ = false;
  if (method == "Permission.requestRuntimePermissions") answerPermission(std::get<int32_t>(call.arguments[0]));
  // Methods without a result here still end up in calls_.
  return {};
}

// True only when an ad opens now. The other cases answer false and, unless the script says
// NotReady or an ad is open, report through the bridge later.
bool ScriptedHost::showInterstitial() {
  InterstitialAdsJNI* bridge = InterstitialAdsJNI::getInstance();
  if (isAdOpen() || interstitial == Interstitial::NotReady) return false;
  if (interstitial == Interstitial::FailsToLoad) {
    later(0, [bridge] { bridge->onInterstitialFailed("no fill"); });
    return false;
  }
  if (interstitial == Interstitial::LoadsLate) {
    // Once loaded, the script itself changes to Plays, so that the next request opens the ad. This
    // overwrites whatever a test has chosen in the meantime.
    later(adSeconds, [this, bridge] {
      interstitial = Interstitial::Plays;
      bridge->onInterstitialLoaded();
    });
    return false;
  }
  openAd([bridge] { bridge->onInterstitialExpanded(); }, [bridge] { bridge->onInterstitialCollapsed(); },
         interstitial == Interstitial::StaysOpen);
  return true;
}

bool ScriptedHost::showVideo() {
  RewardedAdsJNI* bridge = RewardedAdsJNI::getInstance();
  if (isAdOpen() || video == Video::NotReady) return false;
  // Unlike an interstitial, a video that fails to load is still answered with true; the failure is
  // heard only through the callback.
  if (video == Video::FailsToLoad) {
    later(0, [bridge] { bridge->onRewardedFailed("no fill"); });
  } else {
    // The outcome is copied as the ad opens, so changing the script during the ad does not affect
    // how it ends.
    openAd([bridge] { bridge->onRewardedExpanded(); }, [this, outcome = video] { endVideo(outcome); },
           video == Video::StaysOpen);
  }
  return true;
}

void ScriptedHost::openAd(std::function<void()> opened, std::function<void()> closed, bool staysOpen) {
  // Set at once, before the bridge hears of the opening, so a second request in between is
  // refused.
  closeAd_ = std::move(closed);
  later(0, std::move(opened));
  if (!staysOpen) events_.once("close", adSeconds, [this] { closeAd(); });
}

void ScriptedHost::closeAd() {
  // Closing by hand drops the timed closing, which might otherwise cut short the next ad. The
  // exchange makes isAdOpen() false right away, although the report follows later. With no ad
  // open, nothing is reported.
  events_.cancel("close");
  if (isAdOpen()) later(0, std::exchange(closeAd_, nullptr));
}

// The reward normally comes before the collapse. With RewardsAfterClosing it follows adSeconds
// later, and with ClosesWithoutReward it never comes.
void ScriptedHost::endVideo(Video outcome) {
  const auto reward = [outcome] {
    RewardedAdsJNI::getInstance()->onRewarded("gift", 1, outcome == Video::RewardsAsFailed);
  };
  if (outcome == Video::RewardsAfterClosing) {
    later(adSeconds, reward);
  } else if (outcome != Video::ClosesWithoutReward) {
    reward();
  }
  RewardedAdsJNI::getInstance()->onRewardedCollapsed();
}

void ScriptedHost::answerPermission(int requestCode) {
  if (permission == Permission::Unanswered) return;
  later(0, [requestCode, granted = permission == Permission::Granted] {
    RuntimePermissionJNI::getInstance()->onNotifyGranted(requestCode, granted);
  });
}

void ScriptedHost::later(float seconds, std::function<void()> event) {
  // A number of its own for each event lets several wait side by side, and none is called "close".
  events_.once(std::to_string(++eventCount_), seconds, std::move(event));
}

int ScriptedHost::timesCalled(const std::string& method) const {
  return static_cast<int>(std::ranges::count(calls_, method, &Call::method));
}

// Arguments "a", 3 and "b" give "a|b". A call without texts gives an empty one, so the list stays
// as long as the number of calls.
TextList ScriptedHost::textsOf(const std::string& method) const {
  TextList texts;
  for (const Call& call : calls_) {
    if (call.method != method) continue;
    std::string& joined = texts.emplace_back();
    for (const HostValue& argument : call.arguments)
      if (const auto* text = std::get_if<std::string>(&argument)) joined += "|" + *text;
    joined.erase(0, 1);
  }
  return texts;
}

}  // namespace game
