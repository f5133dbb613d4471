/*
 * Drives the bridges against test hosts and checks what reaches the host, what comes back and what
 * the game's hooks hear. IncompleteHost fails one chosen lookup, which shows how a bridge binds
 * its methods; ScriptedHost plays out ads and permissions and gives prepared answers. Many
 * outcomes arrive only while the engine runs, so the tests advance it before they look.
 */
#include "Classes/bridge/AdsManager.h"
#include "Classes/bridge/Analytics.h"
#include "Classes/bridge/BannerVisibiltyService.h"
#include "Classes/bridge/KMVInternalLibManager.h"
#include "Classes/bridge/KMVMoreGameButton.h"
#include "Classes/bridge/RuntimePermissionManager.h"
#include "Classes/bridge/wire/SystemFunctionJNI.h"
#include "Classes/depends/component/internal/android/systemfunction/SystemFunctionManager.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Panel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedHost.h"

namespace game {
namespace {

KMVInternalLibManager& device() { return *KMVInternalLibManager::getInstance(); }
AdsManager& ads() { return *AdsManager::getInstance(); }

// Lacks one method, and notes the lookups and calls that it gets.
struct IncompleteHost : HostObject {
  explicit IncompleteHost(std::string name) : lacking(std::move(name)) {}

  std::optional<MethodId> findMethod(const char* name, const char*) override {
    lookups.push_back(name);
    // The id is the position of the name in lookups, from which call() gets the name back. A
    // failed lookup takes a place too, so later ids still match.
    return name == lacking ? std::nullopt : std::optional(lookups.size() - 1);
  }

  HostValue call(MethodId method, Arguments) override {
    // The hook runs before the call is noted, so the members used on the next line must survive
    // whatever it does.
    if (duringCall) duringCall();
    calls.push_back(lookups[method]);
    return {};
  }

  std::string lacking;
  TextList lookups, calls;
  std::function<void()> duringCall;
};

using HostBridgeTest = EngineTest;

TEST_F(HostBridgeTest, WithoutAHostEveryCallGivesItsDefault) {
  EXPECT_TRUE(ads().showAds(ADS_TYPE_BANNER));
  EXPECT_FALSE(ads().showAds(ADS_TYPE_INTERSTITIAL) || ads().showAds(ADS_TYPE_REWARDED));
  Analytics::getInstance()->sendScreenEvent("map");
  // Counted before the device calls below, which do log.
  EXPECT_EQ(timesLogged("from jni"), 0) << "ads and analytics fail silently";

  // The three answers must be true for && to reach them all. With the three calls that follow they
  // make the six log lines expected at the end.
  EXPECT_TRUE(device().checkNetworkAvailable() && device().isTablet() && device().hasRated());
  EXPECT_EQ(device().densityScale(), 0);
  EXPECT_EQ(device().listAssetFiles("hats"), 0);
  EXPECT_EQ(device().getSDCardPath(), "");
  EXPECT_EQ(timesLogged("E/from jni: SystemFunctionJNI::"), 6);
}

TEST_F(HostBridgeTest, AMissingMethodCostsItselfAndTheLaterOnes) {
  // Stays registered until init() below. The incomplete host replaces it even though that init()
  // fails, so it must hear nothing.
  const ScriptedHost earlier;
  const auto host = std::make_shared<IncompleteHost>("refreshDCIM");
  EXPECT_FALSE(SystemFunctionJNI::getInstance()->init(host));
  // The list ends at the missing method: lookups go in a fixed order and stop at the first
  // failure.
  EXPECT_EQ(host->lookups, (TextList{"popAlertDialog", "makeToast", "refreshDCIM"}));
  EXPECT_EQ(timesLogged("get MethodRefreshDCIM id Failed!"), 1);

  device().makeToast("works");
  // rateUs is not among the three lookups, so it was left unbound and the host gets no call.
  device().rateUs();
  EXPECT_EQ(host->calls, TextList{"makeToast"});
  EXPECT_TRUE(earlier.calls().empty());

  // Here the very first lookup fails, and the call is logged instead of reaching the host.
  SystemFunctionJNI::getInstance()->init(std::make_shared<IncompleteHost>("popAlertDialog"));
  device().popAlertDialog("unseen");
  EXPECT_EQ(timesLogged("pop error!MethodPopAlertDialog is null"), 1);
}

TEST_F(HostBridgeTest, TheOlderBridgeTakesAllMethodsOrNone) {
  const auto host = std::make_shared<IncompleteHost>("sendEmailAndFilePic");
  EXPECT_FALSE(SystemFunctionManager::getInstance()->init(host));
  // The host does have popAlertDialog, yet one missing method elsewhere leaves the whole bridge
  // unusable.
  SystemFunctionManager::getInstance()->popAlertDialog("unseen");
  EXPECT_EQ(host->calls, TextList());
  EXPECT_EQ(timesLogged("SystemFunctionManager::popAlertDialog() failed!"), 1);
}

TEST_F(HostBridgeTest, AHostMayDestroyItsBridgeFromInsideACall) {
  auto host = std::make_shared<IncompleteHost>("");
  // A weak pointer observes the host without keeping it alive.
  const std::weak_ptr<HostObject> watched = host;
  host->duringCall = [&] {
    SystemFunctionJNI::destroy();
    // The bridge is gone by now, so the call in progress must hold a share of the host itself.
    EXPECT_FALSE(watched.expired());
  };
  // The test gives away its own share, which leaves the host's lifetime to the bridge.
  SystemFunctionJNI::getInstance()->init(std::move(host));
  device().endSession();
  EXPECT_TRUE(watched.expired());
}

class HostEventsTest : public EngineTest {
 protected:
  // The hooks also read isFullScreenShowing(), to fix the order of events: opening must be heard
  // before the state is set, and closing before it is cleared. In the wrong order the text would
  // get "opened-again" or "closed-again" and match no expectation.
  HostEventsTest() {
    ads().onAdsLoaded = [this](ADS_TYPE) { heard += "loaded "; };
    ads().onAdsLoadFailed = [this](const std::string&, ADS_TYPE) { heard += "failed "; };
    ads().onAdsExpanded = [this](ADS_TYPE) { heard += ads().isFullScreenShowing() ? "opened-again " : "opened "; };
    ads().onAdsCollapsed = [this](ADS_TYPE) { heard += ads().isFullScreenShowing() ? "closed " : "closed-again "; };
    ads().onAdsRewarded = [this](const std::string&, int, bool failed) { heard += failed ? "spoilt " : "rewarded "; };
  }

  // The text is assigned after showAds() has returned, so an event fired during that call would be
  // overwritten. Three seconds leave time for the ad to open and close.
  std::string outcomeOf(ADS_TYPE type) {
    heard = ads().showAds(type) ? "" : "refused ";
    runSeconds(3);
    EXPECT_FALSE(ads().isFullScreenShowing());
    return heard;
  }

  ScriptedHost host;
  std::string heard;
};

TEST_F(HostEventsTest, HooksHearEveryOutcomeBeforeItIsCounted) {
  using enum ScriptedHost::Video;
  const std::pair<ScriptedHost::Video, const char*> videos[] = {
      {Rewards, "opened rewarded closed "},
      {RewardsAfterClosing, "opened closed rewarded "},
      {RewardsAsFailed, "opened spoilt closed "},
      {ClosesWithoutReward, "opened closed "},
      {FailsToLoad, "failed "},
      {NotReady, "refused "},
  };
  for (const auto& [video, events] : videos) {
    host.video = video;
    EXPECT_EQ(outcomeOf(ADS_TYPE_REWARDED), events);
  }

  // The refused call still starts a load, whose failure is heard afterwards.
  EXPECT_EQ(outcomeOf(ADS_TYPE_INTERSTITIAL), "refused failed ");
  host.interstitial = ScriptedHost::Interstitial::LoadsLate;
  // With a late load the first call is refused but leaves an ad ready, and the second one plays
  // it.
  EXPECT_EQ(outcomeOf(ADS_TYPE_INTERSTITIAL), "refused loaded ");
  EXPECT_EQ(outcomeOf(ADS_TYPE_INTERSTITIAL), "opened closed ");
  EXPECT_EQ(outcomeOf(ADS_TYPE{0xAA1}), "refused ");
}

TEST_F(HostEventsTest, AHookMayEmptyItself) {
  host.interstitial = ScriptedHost::Interstitial::Plays;
  // Clearing the hook destroys the stored function, so the caller must run a copy for farewell to
  // be readable on the next line. Forty characters are more than common libraries keep inside the
  // string object, so a freed string is more likely to show.
  ads().onAdsCollapsed = [this, farewell = std::string(40, '!')](ADS_TYPE) {
    ads().onAdsCollapsed = nullptr;
    heard = farewell;
  };
  EXPECT_EQ(outcomeOf(ADS_TYPE_INTERSTITIAL), std::string(40, '!'));
}

TEST_F(HostEventsTest, PermissionAnswersGoToTheCallbackAssignedLast) {
  RuntimePermissionManager& permissions = *RuntimePermissionManager::getInstance();
  permissions.requestRuntimePermissions(1, kStoragePermission);
  host.permission = ScriptedHost::Permission::Refused;
  permissions.requestRuntimePermissions(2, kStoragePermission);
  // Assigned after both requests were made. The answers arrive in later frames, so both come here:
  // code 1 granted, code 2 refused.
  permissions.permissionCallback = [this](int code, bool granted) { heard += format("%d:%d ", code, granted); };
  runFrames(2);
  EXPECT_EQ(heard, "1:1 2:0 ");
}

TEST_F(HostEventsTest, TheBannerServiceFindsRegisteredNodesExceptInsideContainers) {
  BannerVisibiltyService::getInstance()->registerNodeClassWithOutBanner({typeid(ColorLayer).name()});
  BannerVisibiltyService::getInstance()->start();
  // The layer is of the registered class but sits in a Panel, which the search does not enter, so
  // the banner stays.
  put(Panel::create())->addChild(ColorLayer::create(kWhite));
  runSeconds(0.1f);
  EXPECT_TRUE(host.isBannerShowing());

  // The same layer under a plain Sprite is found, and the banner goes.
  Sprite* holder = put(Sprite::create());
  holder->addChild(ColorLayer::create(kWhite));
  runSeconds(0.1f);
  EXPECT_FALSE(host.isBannerShowing());

  // After the purge nothing watches the stage, so removing the node does not bring the banner
  // back.
  BannerVisibiltyService::purge();
  holder->removeFromParent();
  runSeconds(0.1f);
  EXPECT_FALSE(host.isBannerShowing());
}

class MoreGameButtonTest : public EngineTest {
 protected:
  KMVMoreGameButton* placeButton(bool small) {
    KMVMoreGameButton* button = KMVMoreGameButton::create(small);
    button->setClickCall([this](KMVMoreGameButton*) { ++clicks; });
    button->showButton(&stage(), false);
    runSeconds(1);
    return button;
  }

  ScriptedHost host;
  int clicks = 0;
};

TEST_F(MoreGameButtonTest, AppearsWhenItsPicturesArriveAndCyclesTheIcons) {
  const TextList icons{"host/more_games/icons/1.png", "host/more_games/icons/2.png", "host/more_games/icons/3.png"};
  host.answers["MoreGames.getIconsPath"] = icons;
  host.answers["MoreGames.getFirstAppIconPath"] = "";
  KMVMoreGameButton* button = placeButton(false);
  EXPECT_FALSE(button->isVisible());

  // A new answer alone changes nothing on screen; the button looks again when the delegate is told
  // of the download.
  host.answers["MoreGames.getFirstAppIconPath"] = icons[0];
  KMVMoreGameManager::getInstance()->delegate->downloadImagesFinished();
  runSeconds(1);
  EXPECT_TRUE(button->isVisible());
  EXPECT_TRUE(isNear(button->getBoundingBox().origin, {640 - 18 - 103, 20}));

  // Relies on the icon being the first child of the button's first child. The cast throws if that
  // node is not a Sprite.
  const auto& icon = dynamic_cast<Sprite&>(*button->getChildren().at(0)->getChildren().at(0));
  // Sampled about 1, 8, 15 and 22 seconds after the pictures arrive; the fourth look finds the
  // first icon again.
  for (const int index : {0, 1, 2, 0}) {
    EXPECT_EQ(icon.getTexture(), textures().load(icons[index])) << index;
    runSeconds(7);
  }

  button->removeFromParent();
  runFrames(2);
  // The button must take itself out as delegate, or a later download would call a destroyed
  // object.
  EXPECT_EQ(KMVMoreGameManager::getInstance()->delegate, nullptr);
}

TEST_F(MoreGameButtonTest, ClicksOnlyWhenReleasedInside) {
  KMVMoreGameButton* button = placeButton(true);
  EXPECT_TRUE(isNear(button->getBoundingBox().size.extent(), {90, 96}));

  touchDown(centerOf(button));
  EXPECT_EQ(button->getColor(), kGray);
  // Released away from the button, the touch must restore the colour without counting as a click;
  // only the tap below counts.
  slideTo({100, 500});
  touchUp();
  EXPECT_EQ(button->getColor(), kWhite);
  tap(button);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game
