/*
 * Walks through logo, home and map by touch and checks where each choice leads, together with the
 * screens and events reported to the host. The tour takes the whole way from launch to the map and
 * back on every screen shape. The other tests launch or enter a scene directly and look at one
 * rule each, such as dialogs that must not pile up or answer twice, and things that must or must
 * not outlast a scene, a change of model or a day.
 */
#include "Classes/bridge/RewardManager.h"
#include "Classes/scene/home/HomeScene.h"
#include "Classes/scene/logo/DefaultScene.h"
#include "Classes/scene/map/MapScene.h"
#include "Classes/ui/PopDialog.h"
#include "Classes/ui/ScreenLock.h"
#include "Classes/ui/flow/GameData.h"
#include "engine/platform/Settings.h"
#include "tests/scene/hub/HubPlayer.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using Go = SceneEnterController;
using hub::Guest;
using HubTest = GameTest;
using HubTour = EveryScreenTest;

TEST_P(HubTour, FromLaunchToTheMapAndBackHome) {
  launch();
  shoot("hub/1-logo");
  runSeconds(4.9f);
  EXPECT_TRUE(find<DefaultScene>());
  ASSERT_TRUE(waitFor<LoadingScene>());
  runSeconds(0.2f);
  shoot("hub/2-loading");

  ASSERT_TRUE(waitFor<HomeScene>());
  // Two corners of Lily's area, which travels with the design area as she does.
  tap(design({320, 395}));
  EXPECT_TRUE(findNamed("model_1")->isVisible());
  // Without another model in between, the second corner would be a second tap on the same model,
  // which chooses her.
  hub::tapModel(*this, 4);
  tap(design({80, 395}));
  EXPECT_TRUE(findNamed("model_1")->isVisible());
  hub::tapModel(*this, 3);
  runSeconds(3);
  shoot("hub/3-home");
  EXPECT_TRUE(findNamed("model_3")->isVisible());
  EXPECT_FALSE(findNamed("model_1")->isVisible());
  hub::tapModel(*this, 3);

  ASSERT_TRUE(waitFor<MapScene>());
  EXPECT_EQ(host.events(), TextList{"SelectedModel|Selena"});
  EXPECT_EQ(timesPlayed("sound/model/map/model3.mp3"), 1);
  const auto* view = find<ScrollView>();
  // The map opens at its far end and travels to offset 0 by itself, which is over after five
  // seconds. The guests are looked for only then.
  EXPECT_GT(view->getOffset(), 0.99f * view->getMaxOffset());
  runSeconds(5.1f);
  EXPECT_EQ(view->getOffset(), 0);
  for (const Guest guest : {Guest::Workshop, Guest::MoreBalloons, Guest::MakeUp, Guest::DressUp, Guest::Photo}) {
    EXPECT_TRUE(Rect({0, 0}, visibleSize()).contains(hub::scrollTo(*this, guest)));
    shoot(format("hub/4-map-%d", static_cast<int>(guest)));
  }

  tapNamed("public_btn_list");
  runSeconds(0.6f);
  tapNamed("public_btn_home");
  runSeconds(1);
  shoot("hub/5-leave");
  hub::answerDialog(*this, true);
  EXPECT_TRUE(waitFor<HomeScene>());
  EXPECT_EQ(host.screens(), (TextList{"vekko2.0_character", "vekko2.0_map", "vekko2.0_character"}));
}
ON_EVERY_SCREEN(HubTour);

TEST_F(HubTest, EachGuestLeadsToHerActivityButNotAfterAScroll) {
  ASSERT_TRUE(hub::playToMap(*this));
  const Vec2 guest = hub::scrollTo(*this, Guest::Pool);
  // A drag of 45 points scrolls and must not count as a tap, so nothing gets locked. The one after
  // it covers only 25 points and does. It starts 45 points further on because the guest moved with
  // the map.
  drag(guest, guest + Vec2(45, 0), 30);
  EXPECT_EQ(ScreenLock::count(), 0);
  drag(guest + Vec2(45, 0), guest + Vec2(20, 0), 30);
  EXPECT_EQ(ScreenLock::count(), 1) << "a wobbly finger still taps";
  ASSERT_TRUE(waitFor<LoadingScene>());
  goTo(&Go::enterMapScene);

  // In the order of Guest, since the loop below turns the index into a guest. Two guests lead to
  // the balloon game, hence the repeated tag.
  const char* const tags[] = {"core_photo",
                              "minigame_waterballoonfight",
                              "minigame_waterballoonfight",
                              "noncore_spa&makeup",
                              "noncore_bikinidesign",
                              "core_dressup",
                              "minigame_cleanpool",
                              "noncore_spa_back"};
  for (int index = 0; const std::string tag : tags) {
    ASSERT_TRUE(hub::visit(*this, static_cast<Guest>(index++))) << tag;
    EXPECT_EQ(host.screens().back(), "vekko2.0_" + tag);
    ASSERT_TRUE(waitFor<LoadingScene>());
    shoot("hub/loading-" + tag);
    goTo(&Go::enterMapScene);
  }
}

TEST_F(HubTest, AnotherModelStartsWithoutTheLastOnesThings) {
  for (const int model : {1, 3}) {
    ASSERT_TRUE(enter<HomeScene>(&Go::enterHomeScene, 1));
    GameData::getInstance()->setMakeUpData("hair", 2);
    hub::tapModel(*this, model);
    hub::tapModel(*this, model);
    EXPECT_EQ(GameData::getInstance()->getModelId(), model);
    // The scene is entered with model 1, so choosing her again keeps the hair colour set above,
    // while changing to model 3 clears it.
    EXPECT_EQ(GameData::getInstance()->getMakeUpDataMap().empty(), model != 1);
  }
}

TEST_F(HubTest, TheQuitDialogOpensOnceAndTakesOnlyItsFirstAnswer) {
  ASSERT_TRUE(enter<HomeScene>(&Go::enterHomeScene));
  pressBack();
  pressBack();
  runSeconds(1);
  shoot("hub/quit");
  EXPECT_EQ(findAll<PopDialog>().size(), 1u);
  EXPECT_FALSE(find<PopDialog>()->findByName("title")->isVisible());
  tapNamed("popup_btn_no");
  // Comes while the dialog is still closing after the no, and must not quit the game.
  tapNamed("popup_btn_yes");
  runSeconds(2);
  EXPECT_FALSE(director().isQuitting());

  pressBack();
  // The dialog goes without an answer. The next press of back must still be able to open a new
  // one.
  find<PopDialog>()->removeFromParent();
  runFrames();
  pressBack();
  hub::answerDialog(*this, true);
  EXPECT_TRUE(director().isQuitting()) << "the destroyed dialog still counted as open";
}

TEST_F(HubTest, ASceneChangeRemovesADialogUnanswered) {
  ASSERT_TRUE(enter<MapScene>(&Go::enterMapScene));
  pressBack();
  runSeconds(1);
  tapNamed("popup_btn_yes");
  // Changes the scene while the yes is still under way. The dialog must go with its scene, and its
  // answer must not lead home afterwards.
  goTo(&Go::enterMapScene);
  EXPECT_FALSE(PopDialog::getOpenDialog());
  EXPECT_TRUE(waitFor<MapScene>()) << "the answer that was under way led home";
}

TEST_F(HubTest, TheMapsListOffersMoreGamesAndRatingButNoMap) {
  ASSERT_TRUE(enter<MapScene>(&Go::enterMapScene));
  runSeconds(1);
  tapNamed("public_btn_list");
  runSeconds(1);
  EXPECT_FALSE(findNamed("public_btn_map")->isVisible());
  tapNamed("public_btn_more");
  tapNamed("public_btn_rate");
  EXPECT_EQ(host.timesCalled("MoreGames.show"), 1);
  EXPECT_EQ(host.timesCalled("SystemFunction.rateUs"), 1);
}

TEST_F(HubTest, TheSoundSwitchIsRememberedByTheNextScene) {
  ASSERT_TRUE(enter<MapScene>(&Go::enterMapScene));
  runSeconds(1);
  tapNamed("public_btn_music");
  EXPECT_NE(Audio::instance().musicState(), Audio::MusicState::Playing);
  ASSERT_TRUE(enter<MapScene>(&Go::enterMapScene));
  EXPECT_TRUE(dynamic_cast<CheckBox*>(findNamed("public_btn_music"))->isSelected());
}

TEST_F(HubTest, UnlocksLastUntilALaunchOnAnotherDay) {
  constexpr double kDay = 24 * 60 * 60;
  // How far the clock moves before the next launch, and whether the unlock is still there. A clock
  // set back counts as another day too, and 365 days usually land on the same day and month, so
  // the year has to matter as well.
  const std::pair<double, bool> launches[] = {{0, true}, {kDay, false}, {-kDay, false}, {365 * kDay, false}};
  launch();
  for (const auto& [later, stillEarned] : launches) {
    // Earned anew on each pass, so every launch is measured from its own moment and not from the
    // first.
    RewardManager::getInstance()->rewardById("model2");
    clock().setCalendarSeconds(clock().calendarSeconds() + later);
    app.onLaunch();
    EXPECT_EQ(RewardManager::getInstance()->isRewarded("model", 2), stillEarned) << later;
  }
}

TEST_F(HubTest, TheLogosFlourishPlaysBothSheetsAndEndsOnTheLogo) {
  launch();
  DefaultScene* logo = find<DefaultScene>();
  logo->playAnim(2, 8, 1, {0, 0}, "content/default/right1.png", 0, 0);
  runSeconds(1.15f);
  const SpriteFrame last = findAll<Sprite>().back()->getFrame();
  // Origin divided by size gives column and row, both from 0. With eight frames to a row, column 6
  // of row 1 is 8 + 6 + 1 = 15.
  EXPECT_EQ(last.rect.origin / last.rect.size.extent(), Vec2(6, 1)) << "the fifteenth frame";
  runSeconds(1.6f);
  // The flourish has removed itself by now, and only the logo picture is left.
  ASSERT_EQ(logo->getChildren().size(), 1u);
  EXPECT_EQ(find<Sprite>()->getTexture()->path(), "content/default/studio_loading.jpg");

  director().replaceScene(EmptyScene::createScene());
  EXPECT_TRUE(waitFor<HomeScene>(5));
}

}  // namespace
}  // namespace game
