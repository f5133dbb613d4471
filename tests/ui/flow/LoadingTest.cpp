/*
 * Runs scene changes, rewarded videos and returns from the background against a scripted ad host
 * and a simulated clock, and checks when the loading screen gives way and to what. A test first
 * scripts the host, then starts a change or asks for a reward, and lets time pass with runSeconds,
 * runUntil or waitFor. The same loading screen serves as the transition between scenes and as the
 * cover under an ad, so many cases deal with the two overlapping. Rewards are judged by their
 * effect: the unlocked model, the alerts and the logged events.
 */
#include <thread>

#include "Classes/bridge/RewardManager.h"
#include "Classes/scene/home/HomeScene.h"
#include "Classes/scene/map/MapScene.h"
#include "Classes/ui/PopLayer.h"
#include "Classes/ui/flow/LoadingLayer.h"
#include "tests/scene/hub/HubPlayer.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using Go = SceneEnterController;
using Interstitial = ScriptedHost::Interstitial;
using Video = ScriptedHost::Video;

class LoadingTest : public GameTest {
 protected:
  // The seconds from the start of a scene change, just after the clock has struck, until its destination is built.
  double secondsLoading(
      bool withAds, const std::function<void()>& meanwhile = [] {}) {
    launch();
    // Starting at a fixed offset from a whole second keeps the results comparable if a wait counts
    // whole seconds. From 12.3 the clock goes to 13.05.
    const double start = std::ceil(clock().steadySeconds()) + 0.05;
    clock().advance(start - clock().steadySeconds());
    double built = 0;
    // The destination's factory doubles as the probe: it records the time at which it is called,
    // and built stays 0 until then.
    Go::getInstance()->transitionScene([&] { return built = clock().steadySeconds(), Scene::create(); }, 1, withAds);
    meanwhile();
    EXPECT_TRUE(runUntil([&] { return built > 0; }, 30));
    return built - start;
  }

  void askForTaylor() {
    RewardManager::getInstance()->unRewardById("model2");
    ASSERT_TRUE(enter<HomeScene>(&Go::enterHomeScene));
    // Calls made on the way to the home scene are dropped, so later counts and lists start with
    // the request for the video.
    host.forgetCalls();
    hub::tapModel(*this, 2);
    hub::tapModel(*this, 2);
  }
  static bool isTaylorFree() { return RewardManager::getInstance()->isRewarded("model", 2); }
};

TEST_F(LoadingTest, HowLongTheLoadingScreenStays) {
  struct Case {
    const char* name;
    bool withAds;
    Interstitial interstitial;
    float adSeconds;
    // The shortest stay is 2: one second of fade and one more, which an ad of 0.1 seconds does not
    // lengthen. Without any answer the screen gives up at 5. An ad of 19 seconds, asked for at 1,
    // ends at 20, and the scene follows a quarter of a second later.
    double expected;
  };
  // An interstitial is asked for when the fade ends, after one second.
  for (const Case& c : {Case{"no ad asked for", false, Interstitial::Plays, 9, 2},
                        Case{"fails to load", true, Interstitial::FailsToLoad, 0, 2},
                        Case{"never heard of", true, Interstitial::NotReady, 0, 5},
                        Case{"over at once", true, Interstitial::Plays, 0.1f, 2},
                        Case{"plays past the release", true, Interstitial::Plays, 19, 20.25},
                        Case{"loads late and plays", true, Interstitial::LoadsLate, 2.5f, 6.25}}) {
    // The host is scripted before secondsLoading, which launches the game anew for each case.
    host.interstitial = c.interstitial;
    host.adSeconds = c.adSeconds;
    EXPECT_NEAR(secondsLoading(c.withAds), c.expected, 0.1) << c.name;
  }
}

TEST_F(LoadingTest, NeitherTheCalendarNorAnAdThatEndsInsideTheCallHoldsIt) {
  EXPECT_NEAR(secondsLoading(false, [&] { clock().setCalendarSeconds(0); }), 2, 0.1);

  // The host itself plays nothing here; the handler below opens and closes the ad while the show
  // call is still running. If that end were missed, the stay would be 5 seconds instead of 2.
  host.interstitial = Interstitial::NotReady;
  host.onCall = [](const ScriptedHost::Call& call) {
    if (call.method != "InterstitialAds.show") return;
    AdsManager::getInstance()->onAdsExpanded(ADS_TYPE_INTERSTITIAL);
    // A copy is called because the handler may replace or clear the member while it runs, which
    // would destroy the function being executed.
    std::function(AdsManager::getInstance()->onAdsCollapsed)(ADS_TYPE_INTERSTITIAL);
  };
  EXPECT_NEAR(secondsLoading(true), 2, 0.1);
}

TEST_F(LoadingTest, AReturnFromTheBackgroundDuringASceneChangeAddsNoLoadingScreen) {
  // An ad that fails at once leaves the stay at its shortest, so a second loading screen would
  // show up as extra time.
  host.interstitial = Interstitial::FailsToLoad;
  EXPECT_NEAR(secondsLoading(true, [&] { app.onBackground(), app.onForeground(); }), 2, 0.1);
}

TEST_F(LoadingTest, AnEarlierAdThatOpensAndEndsDuringTheFadeDoesNotHoldIt) {
  host.interstitial = Interstitial::Plays;
  // The earlier ad ends at about 0.1, long before the change asks for its own at 1, so its end
  // must not count for the later one.
  host.adSeconds = 0.1f;
  for (const ADS_TYPE earlier : {ADS_TYPE_INTERSTITIAL, ADS_TYPE_REWARDED})
    EXPECT_NEAR(secondsLoading(true, [=] { AdsManager::getInstance()->showAds(earlier); }), 2, 0.1);
}

TEST_F(LoadingTest, EveryOutcomeOfARewardedVideo) {
  // The empty list quiet stands for no alerts, no events and no screens alike.
  const TextList quiet, failed{"Sorry, the video is fail to play. Please try again later."};
  const TextList offline{"Sorry, the network connection failed.Please check your network settings."};
  struct Case {
    const char* name;
    Video video;
    bool unlocks;
    TextList alerts;
    Interstitial fallback = Interstitial::NotReady;
    bool network = true;
    float adSeconds = 1;  // how long it plays and, for RewardsAfterClosing, how long the report comes after
  };
  for (const Case& c : {Case{"rewarded", Video::Rewards, true, quiet},
                        Case{"rewarded after the close", Video::RewardsAfterClosing, true, quiet},
                        Case{"granted by the wait, then rewarded too late", Video::RewardsAfterClosing, true, quiet,
                             Interstitial::NotReady, true, 6},
                        Case{"closed in silence", Video::ClosesWithoutReward, true, quiet},
                        Case{"marked as failed", Video::RewardsAsFailed, false, failed},
                        Case{"fails to load", Video::FailsToLoad, false, quiet},
                        Case{"an interstitial stands in", Video::NotReady, true, quiet, Interstitial::Plays},
                        Case{"nothing to show", Video::NotReady, false, failed},
                        Case{"no network", Video::Rewards, false, offline, Interstitial::Plays, false}}) {
    SCOPED_TRACE(c.name);
    host.video = c.video;
    host.interstitial = c.fallback;
    host.network = c.network;
    host.adSeconds = c.adSeconds;
    askForTaylor();
    // Counts adSeconds twice, once for playing and once for a late report, plus 6 for the waits
    // around them: 18 seconds in the longest case.
    runSeconds(6 + 2 * c.adSeconds);
    ASSERT_TRUE(find<HomeScene>());
    EXPECT_EQ(isTaylorFree(), c.unlocks);
    EXPECT_EQ(findNamed("public_btn_free")->isVisible(), !c.unlocks);
    EXPECT_EQ(host.alerts(), c.alerts);
    // Exactly one event may appear, so a reward that arrives after the wait has already granted it
    // is not counted twice. The text is compared as it is spelled.
    EXPECT_EQ(host.events(), c.unlocks ? TextList{"RewaredAds|Play Successful."} : quiet);
    EXPECT_EQ(host.screens(), quiet) << "the intro ran again";
  }
}

TEST_F(LoadingTest, AVideoHoldsItsCoverButIsIgnoredDuringASceneChange) {
  host.video = Video::StaysOpen;
  askForTaylor();
  runSeconds(10);
  EXPECT_TRUE(find<LoadingScene>());
  host.closeAd();
  ASSERT_TRUE(waitFor<HomeScene>(1));

  goTo(&Go::enterMapScene);
  // Asks the presenter directly while the change is under way. The count of 1 at the end is the
  // video shown before.
  LoadingLayerBase::_adInstance->showAd(ADS_TYPE_REWARDED);
  EXPECT_TRUE(waitFor<MapScene>());
  EXPECT_EQ(host.timesCalled("RewardedAds.show"), 1);
}

TEST_F(LoadingTest, TheForegroundOffersAnInterstitialUnlessAnAdIsOnScreen) {
  host.video = Video::NotReady;
  // With no video ready, this interstitial stands in for it. It is still open when the app
  // returns, so the first foreground must not offer another; the second, with no ad open, does.
  host.interstitial = Interstitial::StaysOpen;
  askForTaylor();
  runSeconds(1);
  app.onBackground();
  EXPECT_EQ(Audio::instance().musicState(), Audio::MusicState::Paused);
  app.onForeground();
  runSeconds(1);
  host.closeAd();
  runSeconds(1);
  EXPECT_TRUE(isTaylorFree());

  app.onBackground();
  app.onForeground();
  runSeconds(10);
  EXPECT_TRUE(find<LoadingScene>());
  host.closeAd();
  EXPECT_TRUE(waitFor<HomeScene>(1));
  EXPECT_EQ(Audio::instance().musicState(), Audio::MusicState::Playing);
}

TEST_F(LoadingTest, AChangeFromUnderACoverTakesTheCoveredSceneAlong) {
  const WeakPtr<HomeScene> home = enter<HomeScene>(&Go::enterHomeScene);
  // Coming to the foreground lays a loading screen over the home scene, which stays alive beneath
  // it. The weak pointer shows that the change to the map frees it too.
  app.onForeground();
  runFrames(5);
  EXPECT_TRUE(enter<MapScene>(&Go::enterMapScene));
  EXPECT_EQ(home, nullptr);
}

TEST_F(LoadingTest, AChangeThatOvertakesAVideoWaitsForItsEndAndNoLonger) {
  host.adSeconds = 4;
  // The second change comes while the presenter is waiting for a late reward.
  for (const auto& [video, changeAfter] : {std::pair(Video::Rewards, 0.5f), {Video::ClosesWithoutReward, 4.5f}}) {
    host.video = video;
    askForTaylor();
    runSeconds(changeAfter);
    goTo(&Go::enterMapScene);
    // For the open video this checks at 0.5 + 3 = 3.5 seconds, before its end at 4. For the closed
    // one it checks at 7.5, with the wait for a reward still holding the change.
    runSeconds(3);
    EXPECT_TRUE(find<LoadingScene>()) << changeAfter;
    ASSERT_TRUE(waitFor<MapScene>(5)) << changeAfter;
  }
}

TEST_F(LoadingTest, ACloseCallReplacesTheChangeOnceThePicturesAreLoaded) {
  launch();
  SceneManager& manager = *SceneManager::getInstance();
  int calls = 0;
  manager.setLoadingCloseCall([&] { ++calls; });
  manager.pushLoaing(LoadingLayerBase::create());
  LoadingScene* scene = waitFor<LoadingScene>();
  ASSERT_TRUE(scene);
  // Rules out the time limit, so that the close call can come only from the loading being
  // finished.
  manager.setLoadingMaxTime(std::numeric_limits<float>::max());
  scene->loadRes("content/bg/bg_home.jpg");
  // The picture is decoded by the real clock, so frames must not race ahead of it.
  const auto isCalled = [&] { return std::this_thread::sleep_for(std::chrono::milliseconds(2)), calls > 0; };
  EXPECT_TRUE(runUntil(isCalled, 120));
  // One more second shows that the call is not repeated and that the loading scene, with no change
  // to carry out, stays.
  runSeconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(find<LoadingScene>(), scene);
}

TEST_F(LoadingTest, APopLayerBlocksTouchesOnlyWhileVisibleAndSlidesInOnce) {
  HomeScene* home = enter<HomeScene>(&Go::enterHomeScene);
  const WeakPtr<PopLayer> veil = PopLayer::create(kTransparent);
  home->addChild(veil, 1000);
  veil->showWithMove(0.1f);
  // The second call must not start another slide, which could leave the layer away from the
  // origin.
  veil->showWithMove(0.1f);
  runSeconds(0.2f);
  EXPECT_TRUE(isNear(veil->getWorldBounds().origin, {0, 0}));
  hub::tapModel(*this, 1);
  EXPECT_EQ(timesPlayed("home/model1"), 0);
  veil->setVisible(false);
  hub::tapModel(*this, 1);
  EXPECT_EQ(timesPlayed("home/model1"), 1);
  // Hiding also has to finish and remove the layer when it is already invisible.
  veil->HideWithMove(0.1f);
  runSeconds(0.2f);
  EXPECT_EQ(veil, nullptr);
}

}  // namespace
}  // namespace game
