/*
 * Checks the back spa through real touches: once as a whole between the map and the makeup, once
 * for each model, and then rule by rule. The outcome is read from pixels, opacities, the pictures
 * on screen and the sounds played. In the single rules a drag may visit several bones, which shows
 * what a tool does at a place already treated or after it has been used up.
 */
#include "Classes/scene/backspa/BackSpaScene.h"

#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/scene/map/MapScene.h"
#include "tests/scene/backspa/BackSpaPlayer.h"
#include "tests/scene/hub/HubPlayer.h"
#include "tests/support/Dragging.h"
#include "tests/support/GameTest.h"
#include "tests/support/TrayTouches.h"

namespace game::backspa {
namespace {

using Spa = BackSpaScene;

constexpr SceneEntry kEntry = &SceneEnterController::enterSpaScene;

std::vector<Sprite*> stones() { return findPictures("stone/1.png"); }
std::vector<Sprite*> tipDots() { return findPictures("tipdot/dot.png"); }

using BackSpaShapes = EveryScreenTest;

TEST_P(BackSpaShapes, EveryToolChangesItsOwnPlaceBetweenTheMapAndTheMakeup) {
  ASSERT_TRUE(hub::playToMap(*this));
  ASSERT_TRUE(hub::visit(*this, hub::Guest::BackSpa));
  ASSERT_TRUE(waitFor<Spa>());
  runSeconds(1);
  shoot("backspa/arrival");

  // Each treatment is paired with one bone at which its effect has to be visible.
  const std::pair<bool (*)(GameSession&), const char*> steps[] = {{squeezePimples, "pimple_4"},
                                                                  {coverScratches, "scratch_2"},
                                                                  {sootheRash, "rash_1"},
                                                                  {massageWithOil, "oil_1"},
                                                                  {layStones, "stone_1"}};
  // The cheek is a control point: no tool is meant to change it, so its colour must be the same
  // after all five.
  const Vec2 cheek = design({375, 770});
  const Color untouched = pixelAt(cheek);
  for (const auto& [play, bone] : steps) {
    // Place and colour are taken before the treatment, which may hide or change the very picture
    // that marks the spot.
    const Vec2 spot = centerOf(place(bone));
    const Color before = pixelAt(spot);
    ASSERT_TRUE(play(*this)) << bone;
    // The stones are looked at right away, since they start to leave once the third is down, and a
    // wait could miss them.
    if (play != layStones) runSeconds(3);  // until what the tool has left there is gone
    EXPECT_NE(pixelAt(spot), before) << bone;
  }
  EXPECT_EQ(pixelAt(cheek), untouched);
  runSeconds(0.8f);
  shoot("backspa/stones");

  // The stone laid first is the highest, and it too ends out of sight.
  const RefPtr<Sprite> highest = stones().front();
  ASSERT_TRUE(runUntil([&] { return !highest->getParent(); }));
  // The stone has left the scene by now, and only the reference held above keeps it alive to be
  // measured.
  EXPECT_LT(highest->getBoundingBox().maxY(), findPicture("backspa/table.png")->getWorldBounds().maxY() - 20);
  // The others are still there, so the stones leave one after another and not all at once.
  EXPECT_EQ(stones().size(), 2u);
  ASSERT_TRUE(runUntil([] { return stones().empty(); }));
  shoot("backspa/done");

  ASSERT_TRUE(finish(*this));
  EXPECT_TRUE(waitFor<MakeUpScene>());
}

ON_EVERY_SCREEN(BackSpaShapes);

class BackSpaModels : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(BackSpaModels, TheChosenModelIsTreatedAndTheBackKeyLeadsToTheMap) {
  const std::string model = std::to_string(GetParam());
  ASSERT_TRUE(enter<Spa>(kEntry, GetParam()));
  EXPECT_TRUE(static_cast<Sprite*>(place("model_1"))->getTexture()->path().ends_with("model/" + model + ".png"));

  // The length also decides how the tool is left. At 2 seconds the finger lifts after the first
  // and the shot shows what remains; at 0.3 the tool is still held in the shot and is put back
  // afterwards.
  const auto useAndShoot = [&](ToolRange which, const std::string& bone, float seconds) {
    const Tool* tool = pickUp(*this, which);
    ASSERT_TRUE(tool);
    carryTo(*this, *tool, bone);
    runSeconds(seconds / 2);
    if (seconds > 1) touchUp();
    runSeconds(seconds / 2);
    shoot("backspa/model" + model + "-" + bone);
    if (seconds <= 1) putBack(*this);
  };
  useAndShoot(Spa::kSqueezer, "pimple_3", 0.3f);
  useAndShoot(Spa::kBandAid, "scratch_2", 0.3f);
  useAndShoot(Spa::kOintment, "emulsion_1", 2);
  useAndShoot(Spa::kHotStone, "stone_3", 0.7f);
  useAndShoot(Spa::kOil, "oil_1", 0.8f);

  pressBack();  // with the oil still on its way
  EXPECT_TRUE(waitFor<MapScene>());
}

// The end of the range is exclusive, so these are the models 1 to 4.
INSTANTIATE_TEST_SUITE_P(Model, BackSpaModels, ::testing::Range(1, 5));

class BackSpaTest : public GameTest {
 protected:
  void SetUp() override { ASSERT_TRUE(enter<Spa>(kEntry)); }

  // One drag that visits these bones.
  void use(ToolRange which, std::initializer_list<const char*> bones) {
    const Tool* tool = pickUp(*this, which);
    ASSERT_TRUE(tool);
    for (const char* bone : bones) carryTo(*this, *tool, bone);
    putBack(*this);
  }
};

TEST_F(BackSpaTest, APlaceIsTreatedOnceAndADragSticksOneBandAid) {
  // The third visit returns to a pimple already squeezed and must add no sound, so two are
  // expected from three visits. The second pimple is left out and stays.
  use(Spa::kSqueezer, {"pimple_1", "pimple_3", "pimple_1"});
  EXPECT_EQ(timesPlayed("ointment_use"), 2);
  EXPECT_EQ(place("pimple_2")->getOpacity(), 255);

  use(Spa::kBandAid, {"scratch_1", "scratch_2"});
  // The first scratch used up the band-aid of this drag, so the second is still fully visible.
  EXPECT_EQ(place("scratch_2")->getOpacity(), 255);
  ASSERT_EQ(findPictures("band_adis.png").size(), 1u);
  EXPECT_EQ(centerOf(findPictures("band_adis.png").front()), centerOf(place("scratch_1")));
  // The same drag again: the first scratch is taken, so this band-aid gets as far as the second
  // one.
  use(Spa::kBandAid, {"scratch_1", "scratch_2"});
  EXPECT_EQ(timesPlayed("sticker_use"), 2);
  EXPECT_EQ(place("scratch_2")->getOpacity(), 0);
}

TEST_F(BackSpaTest, APatchNeedsTwentyMovesOfOneTouch) {
  use(Spa::kOintment, {"emulsion_1"});
  EXPECT_TRUE(findPicture("hand.png"));
  ASSERT_TRUE(rubPatch(*this, "emulsion", 19));
  EXPECT_FALSE(findPicture("hand.png"));
  // Had the moves been added up across touches, these would make 38 and pass the limit. The
  // unchanged first picture shows that each touch counts from zero.
  ASSERT_TRUE(rubPatch(*this, "emulsion", 19));
  EXPECT_TRUE(findPicture("ointment/1.png"));

  ASSERT_TRUE(rubPatch(*this, "emulsion", 20));
  EXPECT_TRUE(findPicture("ointment/2.png"));
  runSeconds(0.4f);
  shoot("backspa/rubbed");
  // The patch is already being absorbed. The rash is still whole here and gone 1.2 seconds later,
  // on the schedule set by the earlier rub.
  ASSERT_TRUE(rubPatch(*this, "emulsion", 60));  // does not start it again
  EXPECT_EQ(place("rash_1")->getOpacity(), 255);
  runSeconds(1.2f);
  EXPECT_EQ(place("rash_1")->getOpacity(), 0);
}

TEST_F(BackSpaTest, TurningThePageRubsInWhatWasLeft) {
  const ToolPageControl& tray = *find<Spa>()->getTray();
  use(Spa::kOintment, {"emulsion_1"});
  ASSERT_TRUE(turnTo(*this, tray, 2));
  runSeconds(1.4f);
  EXPECT_FALSE(findByData("emulsion"));
  EXPECT_EQ(place("rash_1")->getOpacity(), 0);

  use(Spa::kOil, {"oil_1"});
  runSeconds(1.6f);
  // The oil was not rubbed, and without a page turn it stays where it is.
  ASSERT_TRUE(findByData("oil"));
  shoot("backspa/puddle");
  ASSERT_TRUE(turnTo(*this, tray, 1));
  runSeconds(1);
  EXPECT_FALSE(findByData("oil"));
}

TEST_F(BackSpaTest, DotsMarkTheFreePlacesUntilTheStonesHaveFallen) {
  const Tool* tool = pickUp(*this, Spa::kHotStone);
  ASSERT_TRUE(tool);
  EXPECT_EQ(tipDots().size(), 3u);
  carryTo(*this, *tool, "stone_2");
  // One drag lays one stone, so this second bone stays free: one stone, and two dots out of three.
  carryTo(*this, *tool, "stone_1");
  EXPECT_EQ(stones().size(), 1u);
  EXPECT_EQ(tipDots().size(), 2u);
  putBack(*this);
  EXPECT_TRUE(tipDots().empty());

  // The second place is taken from the first drag, so this stone passes it and lands on the first.
  use(Spa::kHotStone, {"stone_2", "stone_1"});
  // Two stones stay however long one waits. Only the third sets them falling.
  runSeconds(4);
  EXPECT_EQ(stones().size(), 2u);
  use(Spa::kHotStone, {"stone_3"});
  ASSERT_TRUE(runUntil([] { return stones().empty(); }));

  // With the round over, the tool can still be picked up, but it finds no free place: no dots
  // appear and no stone is laid.
  pickUp(*this, Spa::kHotStone);
  EXPECT_TRUE(tipDots().empty());
  carryTo(*this, *tool, "stone_1");
  EXPECT_TRUE(stones().empty());
  putBack(*this);
}

TEST_F(BackSpaTest, TheBackKeyWinsOverAFingerThatRestsOnTheArrow) {
  const ToolPageControl& tray = *find<Spa>()->getTray();
  runSeconds(1);
  ASSERT_TRUE(turnTo(*this, tray, Spa::kFinish.page));
  // The finger is down on the finish tool when the back key comes and lifts only afterwards. That
  // late release must not lead on to the makeup.
  touchDown(centerOf(Spa::kFinish.toolAt(tray)->getNormalSprite()));
  pressBack();
  touchUp();
  EXPECT_TRUE(waitFor<MapScene>());
}

TEST_F(BackSpaTest, ComingBackFromAnAdKeepsThePageAndTheTools) {
  // Laying the stones first gives the scene some progress that the trip to the background could
  // lose.
  ASSERT_TRUE(layStones(*this));
  app.onBackground();
  app.onForeground();
  ASSERT_TRUE(sitThroughAd());
  runSeconds(1);
  EXPECT_EQ(find<Spa>()->getTray()->getCurPageIndex(), 2);
  // A scene built anew would have played its opening sound a second time.
  EXPECT_EQ(timesPlayed("backspa_start"), 1);
  EXPECT_TRUE(massageWithOil(*this));
  EXPECT_TRUE(finish(*this));
}

}  // namespace
}  // namespace game::backspa
