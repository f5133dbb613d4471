/*
 * Drives the desktop host through the bridge singletons and checks the cards it lays over the
 * game: alerts, rating, news, more games and ads. The main fixture starts the host, puts a touch
 * and a key listener beneath the cards to count input that leaks through, and turns ad callbacks
 * into words in one string, so that their order can be compared. A card is taken to be open while
 * it is a child of the director's overlay. Tests that need other options start the host again, and
 * those about mail and picture folders first point environment variables at the scratch folder.
 */
#include "host/desktop/DesktopHost.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "Classes/bridge/AdsManager.h"
#include "Classes/bridge/Analytics.h"
#include "Classes/bridge/FileUtility.h"
#include "Classes/bridge/KMVInternalLibManager.h"
#include "Classes/bridge/KMVMoreGameButton.h"
#include "Classes/bridge/RuntimePermissionManager.h"
#include "Classes/scene/common/Props.h"
#include "Classes/scene/photo/PhotoScene.h"
#include "engine/input/InputDispatcher.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Label.h"
#include "tests/scene/photo/PhotoPlayer.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

KMVInternalLibManager& device() { return *KMVInternalLibManager::getInstance(); }
AdsManager& ads() { return *AdsManager::getInstance(); }

class DesktopHostTest : public EngineTest {
 protected:
  explicit DesktopHostTest(Size screen = kDefaultScreen) : EngineTest(screen) {
    startDesktopHost({.storageRoot = scratchFolder() + "photos"});
    put(orBlank(Sprite::create("host/reward_clip/backdrop.jpg")), visibleSize().center());
    // Counting before returning makes the answer 1 on the first touch; counting afterwards would
    // return 0, which reads as a refusal of the touch.
    stage().addTouchListener()->onBegan = [this](const Touch&) { return ++inputsReachingTheGame; };
    // A release adds 1 and a press adds 0, so one full stroke of a key counts as one input.
    keys = input().listenToKeys([this](KeyEvent key) { inputsReachingTheGame += !key.pressed; });

    // Each callback adds a word with a trailing space. The expected strings in the tests therefore
    // end in a space too, as in "opened rewarded closed ".
    ads().onAdsLoadFailed = [this](const std::string&, ADS_TYPE) { heard += "failed "; };
    ads().onAdsClicked = [this](ADS_TYPE) { heard += "clicked "; };
    ads().onAdsExpanded = [this](ADS_TYPE) { heard += "opened "; };
    ads().onAdsCollapsed = [this](ADS_TYPE) { heard += "closed "; };
    ads().onAdsRewarded = [this](const std::string&, int, bool failed) { heard += failed ? "spoilt " : "rewarded "; };
  }

  static Node* onOverlay(const std::string& name) { return director().overlay().findByName(name); }
  static size_t cardCount() { return director().overlay().getChildren().size(); }
  // Needs an open card with a "text" node, because the result is dereferenced at once. A node of
  // another type makes the cast throw.
  static std::string cardText() { return dynamic_cast<Label&>(*onOverlay("text")).getText(); }

  // Expects that no input has reached the game since the test began, so it can't follow a step
  // that lets one through. The tap near the left edge must neither close the card nor pass through
  // it; only the close button may do that, within half a second. The count is compared with the
  // one before, so other cards may stay open. A failed ASSERT leaves this helper, not the test
  // that called it.
  void lookAtAndClose(const std::string& shot) {
    runSeconds(1);
    saveShot("host/" + shot);
    const size_t before = cardCount();
    tap({10, 480});
    ASSERT_TRUE(onOverlay("close")) << shot;
    tap(onOverlay("close"));
    runSeconds(0.5f);
    EXPECT_EQ(cardCount(), before - 1) << shot;
    EXPECT_EQ(inputsReachingTheGame, 0) << shot;
  }

  // Puts a stand-in for the mail program on the path, and nothing else.
  void installComposer(const std::string& script) {
    // The program is started as a file of its own, so it needs the execute bits. writeFile() gives
    // back a name relative to the scratch folder.
    chmod((scratchFolder() + writeFile("xdg-email", "#!/bin/sh\n" + script)).c_str(), 0755);
    // With this path a script can rely on shell built-ins such as printf and exit, but not on
    // other programs. The shell itself is found by its full path in the first line.
    setenv("PATH", scratchFolder().c_str(), true);
  }

  // The mail program runs by the real clock, so frames must not race ahead of it.
  bool waitFor(const std::function<bool()>& condition) {
    return runUntil([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return condition();
    });
  }

  std::string heard;
  int inputsReachingTheGame = 0;
  Subscription keys;
};

TEST_F(DesktopHostTest, EveryCardShieldsTheGameUntilItsButtonIsPressed) {
  EXPECT_EQ(timesLogged("Failed!"), 0) << "every bridge found all its methods";
  device().popAlertDialog("Save Successfully!");
  lookAtAndClose("alert");
  device().popAlertDialog("Sorry, the network connection failed.Please check your network settings.");
  lookAtAndClose("alert_long");
  device().rateUs();
  lookAtAndClose("rating");
  device().doNewsBlast();
  lookAtAndClose("news");

  KMVMoreGameButton* button = KMVMoreGameButton::create(false);
  button->setClickCall([](KMVMoreGameButton*) { device().showMoreGames(); });
  button->showButton(&stage(), false);
  device().makeToast("Have a lovely party!");
  runSeconds(1);
  saveShot("host/toast");
  runSeconds(2);
  // Three seconds after it was asked for, the toast must have left the overlay, or the count would
  // not be zero.
  EXPECT_EQ(cardCount(), 0u);
  // The button sits on the stage, where the counting listener is too. It has to keep the touch to
  // itself, as lookAtAndClose() still expects a count of zero afterwards.
  tap(button);
  lookAtAndClose("more_games");
}

TEST_F(DesktopHostTest, TheBackKeyClosesTheNewestCardBeforeItReachesTheGame) {
  device().popAlertDialog("first");
  device().popAlertDialog("second");
  pressBack();
  runSeconds(0.5f);
  EXPECT_EQ(cardCount(), 1u);
  EXPECT_EQ(cardText(), "first");

  // The first of these presses closes the card "first"; the second finds no card and is the one
  // input that the game gets. The wait lets each card go before the next press.
  for (int press = 0; press < 2; ++press) {
    pressBack();
    runSeconds(0.5f);
  }
  EXPECT_EQ(inputsReachingTheGame, 1);
}

TEST_F(DesktopHostTest, TheRewardedClipCannotBeSkippedAndThenPays) {
  ASSERT_TRUE(ads().showAds(ADS_TYPE_REWARDED));
  // Asking for the clip reports nothing yet: "opened " is heard later, while frames run.
  EXPECT_EQ(heard, "");
  EXPECT_FALSE(ads().showAds(ADS_TYPE_REWARDED));
  tap({320, 480});
  pressBack();
  runSeconds(0.4f);
  // The checks fall at about 0.4, 1.3, 2.2 and 3.1 seconds, when the clip must still be running in
  // spite of the tap and the back key. The last wait ends at about 4.0 seconds, by which time it
  // has paid and closed.
  for (const char* moment : {"3", "2", "1", "gift"}) {
    saveShot(std::string("host/clip_") + moment);
    EXPECT_EQ(heard, "opened ");
    runSeconds(0.9f);
  }
  EXPECT_EQ(heard, "opened rewarded closed ");
  EXPECT_EQ(cardCount(), 0u);
  EXPECT_EQ(inputsReachingTheGame, 0);
}

TEST_F(DesktopHostTest, ByDefaultThereIsNoBannerAndInterstitialsFail) {
  ads().showAds(ADS_TYPE_BANNER);
  EXPECT_FALSE(ads().showAds(ADS_TYPE_INTERSTITIAL));
  // The failure is reported a frame later, not from inside showAds(). Only one "failed " follows,
  // so the missing banner is not reported as a failure.
  EXPECT_EQ(heard, "");
  runFrames();
  EXPECT_EQ(heard, "failed ");
  EXPECT_EQ(cardCount(), 0u);
}

TEST_F(DesktopHostTest, ACardWithABadFileNamesItAndHoldsNobodyUp) {
  const auto alert = [] { device().popAlertDialog("Save Failed!"); };
  const auto clip = [] { ads().showAds(ADS_TYPE_REWARDED); };
  // Each case pairs one file with a call that shows a card using it, so that layouts, pictures and
  // the font are each spoilt in turn.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"host/alert.csb", alert},
      {"host/ok.png", alert},
      {"font/Lobster 1.4.otf", alert},
      {"host/reward_clip.csb", clip},
      {"host/reward_clip/lid.png", clip},
      {"host/interstitial.csb", [] { ads().showAds(ADS_TYPE_INTERSTITIAL); }},
      {"host/banner.csb", [] { ads().showAds(ADS_TYPE_BANNER); }},
  };
  // Without demo ads the banner and the interstitial show no card, and their files would not be
  // put to the test.
  startDesktopHost({.storageRoot = scratchFolder(), .demoAds = true});
  for (const auto& [file, show] : cases) {
    // A texture kept from an earlier case would otherwise stand in for the file that is about to
    // be spoilt.
    textures().purgeUnused();
    ASSERT_TRUE(spoilAsset(file, Damage::Half));
    show();
    runSeconds(1);
    pressBack();
    // Waits instead of checking at once, because the back key does not cut a rewarded clip short.
    EXPECT_TRUE(runUntil([] { return cardCount() == 0; })) << file;
    EXPECT_GT(timesLogged(file), 0) << file;
  }
  takeFailures();
}

class TallDesktopHostTest : public DesktopHostTest {
 protected:
  // Changes nothing but the screen, which is why the base fixture takes a size.
  TallDesktopHostTest() : DesktopHostTest({640, 1422}) {}
};

TEST_F(TallDesktopHostTest, DemoAdsShowOneBannerAndAClosableInterstitial) {
  startDesktopHost({.storageRoot = scratchFolder(), .demoAds = true});
  ads().showAds(ADS_TYPE_BANNER);
  ads().showAds(ADS_TYPE_BANNER);
  // The second request must not stack another strip on the first.
  EXPECT_EQ(cardCount(), 1u);
  EXPECT_NEAR(onOverlay("strip")->getWorldBounds().minY(), 0, 2);
  EXPECT_NEAR(ads().getBannerHeight(), 88, 4);
  tap(onOverlay("strip"));

  EXPECT_TRUE(ads().showAds(ADS_TYPE_INTERSTITIAL));
  lookAtAndClose("demo_ads");
  // The tap on the strip gives "clicked ", and the interstitial gives the other two words. Closing
  // it takes the count from two to one, so the banner is still there to be removed below.
  EXPECT_EQ(heard, "clicked opened closed ");
  ads().removeAds(ADS_TYPE_BANNER);
  EXPECT_EQ(cardCount(), 0u);
}

TEST_F(DesktopHostTest, GrantsStorageCountsAssetsAndLogsAnalytics) {
  RuntimePermissionManager::getInstance()->permissionCallback = [this](int code, bool granted) {
    heard = format("%d:%d", code, granted);
  };
  RuntimePermissionManager::getInstance()->requestRuntimePermissions(2, kStoragePermission);
  // The answer comes with the next frame, not during the request. "2:1" is then the request code
  // followed by true printed as 1.
  EXPECT_EQ(heard, "");
  runFrames();
  EXPECT_EQ(heard, "2:1");

  EXPECT_EQ(FileUtility::getImgFileCount("host/more_games"), 2) << "folders do not count";
  EXPECT_EQ(FileUtility::getImgFileCount("nowhere"), 0);

  // The text holds a "%s" to show that it is logged as it stands and not used as a format.
  Analytics::getInstance()->sendScreenEvent("spa&makeup %s");
  Analytics::getInstance()->sendEvent("SelectedModel", "Lily");
  EXPECT_EQ(timesLogged("spa&makeup %s") + timesLogged("SelectedModel Lily"), 2);
}

TEST_F(DesktopHostTest, PhotosGoToTheUsersPicturesFolder) {
  // Both variables lead into the scratch folder, so the real user's folders have no part in the
  // result. No user-dirs.dirs exists there yet, and the host falls back to Pictures under HOME.
  setenv("HOME", (scratchFolder() + "home").c_str(), true);
  setenv("XDG_CONFIG_HOME", scratchFolder().c_str(), true);
  startDesktopHost({});
  EXPECT_EQ(FileUtility::getStoragePath(), scratchFolder() + "home/Pictures");

  // The wanted entry comes after a comment and another folder, has $HOME to be replaced, and
  // contains a space.
  writeFile("user-dirs.dirs", "# folders\nXDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n");
  startDesktopHost({});
  EXPECT_EQ(FileUtility::getStoragePath(), scratchFolder() + "home/Meine Bilder");
  // The test makes no such folder itself, so the host must have done it.
  EXPECT_TRUE(FileUtility::isDir(scratchFolder() + "home/Meine Bilder"));
}

TEST_F(DesktopHostTest, MailTextsReachTheComposerUntouchedByAShell) {
  // printf repeats its format for each argument, so the brackets show where one ends and the next
  // begins. The second file is written after the first is complete; waiting for it avoids reading
  // half a result.
  installComposer(R"(printf '[%s]' "$@" > "$0.got"; printf . > "$0.done")");
  device().sendEmailAndFilePic("Hi $(id) `id`", "it's; \"fun\"", "/my pictures/a.png");
  ASSERT_TRUE(waitFor([this] { return readFile(scratchFolder() + "xdg-email.done").has_value(); }));
  EXPECT_EQ(readFile(scratchFolder() + "xdg-email.got"),
            R"([--utf8][--subject][Hi $(id) `id`][--body][it's; "fun"][--attach][/my pictures/a.png])");
}

TEST_F(DesktopHostTest, WhenMailFailsACardSaysWhereThePictureIs) {
  const std::string picture = "/home/somebody/Pictures/a-rather-long-folder-name/Brizzo.png";
  setenv("PATH", scratchFolder().c_str(), true);
  // In the first round there is no mail program on the path at all. The script installed at the
  // end of that round makes the second one start a program that exits with an error.
  for (const char* shot : {"mail_missing", "mail_failed"}) {
    device().sendEmailAndFilePic("subject", "body", picture);
    ASSERT_TRUE(waitFor([] { return cardCount() == 1; }));
    EXPECT_TRUE(cardText().ends_with(picture));
    lookAtAndClose(shot);
    installComposer("exit 4");
  }
}

using DesktopGame = GameTest;

TEST_F(DesktopGame, GoesOnWhenNothingCanBeWritten) {
  // Nobody can make a folder inside a file, whatever their rights.
  const std::string folder = scratchFolder() + writeFile("file", "") + "/data/";
  // The writable path, the settings and the photos all lie in the impossible folder, so every one
  // of these has to cope with failed writes.
  files().setWritablePath(folder);
  settings().open(folder + "settings.json");
  startDesktopHost({.storageRoot = folder});
  ASSERT_TRUE(enter<PhotoScene>(&SceneEnterController::enterPhotoScene) && photo::settle(*this));

  ASSERT_TRUE(photo::takePhoto(*this));
  const auto* alert = director().overlay().findByName<Label>("text");
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->getText(), "Save Failed!");
  // The alert lies over the scene and takes the back key, so it has to go before the photo can be
  // closed.
  pressBack();
  runSeconds(0.5f);
  EXPECT_TRUE(photo::closePhoto(*this));
  EXPECT_TRUE(photo::chooseFriend(*this, 3)) << "what a video unlocks lasts for this run";
  EXPECT_TRUE(photo::finish(*this));
  takeFailures();
}

}  // namespace
}  // namespace game
