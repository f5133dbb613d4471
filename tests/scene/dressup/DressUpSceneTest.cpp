/*
 * Drives the dress-up scene by touch and compares the pictures on the model's bones with what was
 * chosen, along with the grid, the table, the sounds, the ads and the screen lock. The tests put
 * items on through the player's steps, or stop halfway with the finger down to look at a lifted
 * icon. The fixture's tests start in a freshly entered scene; the parameterised ones enter it
 * themselves, once for each screen shape or category. The waits are part of the tests, as some
 * checks must fall inside a movement and others after it.
 */
#include "Classes/scene/dressup/DressUpScene.h"

#include "Classes/depends/module/BonePictures.h"
#include "Classes/scene/map/MapScene.h"
#include "Classes/scene/pool/CleanPoolScene.h"
#include "Classes/ui/ScreenLock.h"
#include "Classes/ui/flow/GameData.h"
#include "tests/scene/dressup/DressUpPlayer.h"
#include "tests/support/GameTest.h"

namespace game::dressup {
namespace {

constexpr SceneEntry kEntry = &SceneEnterController::enterDressScene;
constexpr long kLockedBottom = 5;
constexpr float kBannerHeight = 88;

Armature* model() { return GameSession::find<DressUpScene>()->getModel(); }
SlidingGrid* tray() { return GameSession::find<SlidingGrid>(); }
bool isIconLifted() { return GameSession::find<MoveIconSprite>()->isVisible(); }
bool areEyesClosed(const Armature* figure) { return figure->getDisplay("f_close_eye1")->getOpacity() > 0; }

using DressUpShapes = EveryScreenTest;

TEST_P(DressUpShapes, EveryCategoryIsTappedAndDraggedOn) {
  ASSERT_TRUE(enter<DressUpScene>(kEntry, 2));
  runSeconds(1.5f);
  shoot("dressup/1-arrival");

  for (const std::string category : DressUpScene::btnName) {
    EXPECT_TRUE(putOnByTap(*this, category, 2)) << category;
    EXPECT_TRUE(putOnByDrag(*this, category, 3)) << category;
    // Item 2 was tapped on just before, so the frame must have moved from 2 to 3, and the dragged
    // icon must be put away.
    EXPECT_TRUE(isFramed(3) && !isFramed(2) && !isIconLifted()) << category;
    runSeconds(0.3f);
    if (category == "bottom" || category == "shoes" || category == "hair") shoot("dressup/2-" + category);
  }
  ASSERT_TRUE(openCategory(*this, "dress"));
  liftItem(*this, 7);
  slideTo(design({400, 560}));
  shoot("dressup/3-dragging");
  touchUp();

  ASSERT_TRUE(dress(*this) && finish(*this));
  EXPECT_TRUE(waitFor<CleanPoolScene>());
}

ON_EVERY_SCREEN(DressUpShapes);

class DressUpTest : public GameTest {
 protected:
  void SetUp() override { ASSERT_TRUE(enter<DressUpScene>(kEntry)); }
};

TEST_F(DressUpTest, SheWearsEitherADressOrATopAndABottom) {
  // Joins top, bottom and dress with single spaces, so an empty place still shows: two leading
  // spaces mean neither top nor bottom.
  const auto outfit = [] { return worn("top") + " " + worn("bottom") + " " + worn("dress"); };
  EXPECT_EQ(outfit(), "  content/dress/dress/1.png");
  ASSERT_TRUE(putOnByTap(*this, "top", 4));
  // A top takes the dress off and brings a bottom along, so she is never left half dressed.
  EXPECT_EQ(outfit(), "content/dress/top/4.png content/dress/bottom/1.png ");
  ASSERT_TRUE(putOnByTap(*this, "dress", 2) && putOnByTap(*this, "coat", 1));
  EXPECT_EQ(outfit(), "  content/dress/dress/2.png");
  ASSERT_TRUE(putOnByTap(*this, "bottom", 2));
  // The bottom takes the dress off and brings back top 4, the one she wore before the dress. The
  // coat is independent of both and stays on.
  EXPECT_EQ(outfit(), "content/dress/top/4.png content/dress/bottom/2.png ");
  EXPECT_TRUE(wears("coat", 1));

  ASSERT_TRUE(putOnByTap(*this, "accessories", 4));
  EXPECT_NE(worn("accessories", 2), "") << "the balloons float behind her";
  ASSERT_TRUE(putOnByTap(*this, "accessories", 2));
  EXPECT_EQ(worn("accessories", 2), "");
}

TEST_F(DressUpTest, TheWorkshopsSwimsuitGivesWayToADress) {
  // Puts the swimsuit straight on its bone, which spares a visit to the workshop. A coat goes over
  // it, but a dress must remove it.
  ASSERT_TRUE(showOnBone(*model()->getBone("temp_1"), "content/bikinidesgin/temple/1.png"));
  ASSERT_TRUE(putOnByTap(*this, "coat", 1));
  EXPECT_NE(worn("temp"), "");
  ASSERT_TRUE(putOnByDrag(*this, "dress", 2));
  EXPECT_EQ(worn("temp"), "");
  EXPECT_TRUE(putOnByDrag(*this, "dress", 3)) << "its bone is still a target";
}

TEST_F(DressUpTest, AnIconDroppedBesideHerFliesBackAndAHeldOneCountsAsATap) {
  ASSERT_TRUE(openCategory(*this, "top"));
  liftItem(*this, 2);
  slideTo(design({60, 500}));
  touchUp();
  runSeconds(0.25f);
  EXPECT_TRUE(isNear(centerOf(find<MoveIconSprite>()), centerOf(tray()->getItemNode(2)), 5));
  EXPECT_FALSE(isIconLifted());
  // A tap on her once the icon is back must not put the dropped item on.
  tap(design({340, 500}));
  EXPECT_EQ(worn("top"), "");

  liftItem(*this, 2);
  EXPECT_TRUE(isIconLifted());
  touchUp();
  EXPECT_FALSE(isIconLifted());
  EXPECT_TRUE(wears("top", 2));
  EXPECT_EQ(timesPlayed("tweezers_pick"), 1);
}

TEST_F(DressUpTest, ALockedItemAsksOncePerPressAndIsWornOnlyAfterItsVideo) {
  ASSERT_TRUE(openCategory(*this, "bottom"));
  EXPECT_TRUE(hasBadge(kLockedBottom));
  host.network = false;
  EXPECT_FALSE(putOnByTap(*this, "bottom", kLockedBottom));
  EXPECT_FALSE(putOnByDrag(*this, "bottom", kLockedBottom));
  liftItem(*this, kLockedBottom);
  touchUp();
  // A tap, a drag and a long press on the locked item, each without network, give one alert each.
  EXPECT_EQ(host.alerts().size(), 3);

  host.network = true;
  liftItem(*this, kLockedBottom);
  touchUp();
  ASSERT_TRUE(sitThroughAd());
  EXPECT_EQ(host.timesCalled("RewardedAds.show"), 1);
  EXPECT_EQ(timesPlayed("dressup_start"), 1);
  EXPECT_FALSE(hasBadge(kLockedBottom));
  // The video only unlocks the item; she wears it after a further tap or drag.
  EXPECT_EQ(worn("bottom"), "");
  EXPECT_TRUE(putOnByDrag(*this, "bottom", kLockedBottom));
}

TEST_F(DressUpTest, ALongPressLiftsWhateverTheFingerDidAndTheGridThenHoldsStill) {
  ASSERT_TRUE(openCategory(*this, "bottom"));
  // Drags by 120 points over 40 frames, slowly enough for the long press to come due on the way.
  // The finger stays down and its place is answered, so the caller has to lift it.
  const auto scrollSlowly = [&](long index) {
    const Vec2 start = reachGridItem(*this, index);
    touchDown(start);
    slideTo(start + Vec2(0, 120), 40);
    return start + Vec2(0, 120);
  };
  Vec2 finger = scrollSlowly(kLockedBottom + 1);
  EXPECT_TRUE(isIconLifted());
  // While an icon is lifted, moving the finger carries the icon and must leave the grid's offset
  // exactly as it was.
  const float held = tray()->getContentOffset();
  slideTo(finger + Vec2(0, -100), 20);
  EXPECT_EQ(tray()->getContentOffset(), held);
  touchUp();
  runSeconds(0.5f);
  EXPECT_FALSE(isIconLifted());
  finger = reachGridItem(*this, kLockedBottom + 1);
  drag(finger, finger + Vec2(0, 60), 10);
  EXPECT_NE(tray()->getContentOffset(), held) << "the grid scrolls again";
  runSeconds(1);

  scrollSlowly(kLockedBottom);
  // The video is asked for as soon as the long press comes due, before the finger is lifted.
  EXPECT_EQ(host.timesCalled("RewardedAds.show"), 1);
  touchUp();
  ASSERT_TRUE(sitThroughAd());
  EXPECT_FALSE(hasBadge(kLockedBottom));
}

TEST_F(DressUpTest, AGridReopenedWhileItLeavesStaysAndKeepsItsChoice) {
  ASSERT_TRUE(putOnByTap(*this, "top", 3));
  const Vec2 openPlace = centerOf(tray());
  // The second tap on an open category sends its grid away, and the third catches it 0.2 seconds
  // into that movement.
  tapNamed("top");
  runSeconds(0.2f);
  tapNamed("top");
  runSeconds(1);
  EXPECT_TRUE(tray()->isVisible() && isFramed(3));

  // Three changes without a wait, so each starts while the grid is still moving from the one
  // before.
  for (const char* category : {"dress", "coat", "bottom"}) tapNamed(category);
  runSeconds(1);
  EXPECT_TRUE(isNear(centerOf(tray()), openPlace, 0.5f)) << "nudges must not add up";
  tapNamed("bottom");
  runSeconds(0.6f);
  EXPECT_FALSE(tray()->isVisible());
}

TEST_F(DressUpTest, TheTableMakesWayForShoesOnceAndItsSwitchStaysInReach) {
  const Node* table = findNamed("table");
  const auto heightAfterTapping = [&](const char* name) {
    tapNamed(name);
    runSeconds(0.3f);
    return table->getPosition().y;
  };
  // Lowered means down by the table's whole height. Shoes lower it 35 points less than that.
  const float raised = table->getPosition().y, lowered = raised - table->getContentSize().height;
  EXPECT_EQ(heightAfterTapping("dress_down"), lowered);
  EXPECT_EQ(heightAfterTapping("dress_down"), raised);
  EXPECT_EQ(heightAfterTapping("shoes"), lowered + 35);

  for (int taps = 0; taps < 4; ++taps) EXPECT_EQ(heightAfterTapping("shoes"), lowered + 35);
  // The first tap on shoes and the four in the loop make five; the table's own switch does not
  // play this sound.
  EXPECT_EQ(timesPlayed("select7"), 5);
  EXPECT_GE(findNamed("dress_down")->getWorldBounds().origin.y, kBannerHeight);
  EXPECT_EQ(heightAfterTapping("dress_down"), raised);
  EXPECT_EQ(heightAfterTapping("dress_down"), lowered);
  EXPECT_EQ(heightAfterTapping("shoes"), lowered) << "a lowered table stays";
  EXPECT_EQ(heightAfterTapping("dress_down"), raised);
  EXPECT_EQ(ScreenLock::count(), 0);
}

TEST_F(DressUpTest, SheDoesNotTalkOverHerself) {
  // The line spoken on arrival lies in the same folder as the praise and has to be taken off the
  // count.
  const auto praise = [&] { return timesPlayed("model/dressup/") - timesPlayed("dressup_start"); };
  // The second top goes on while she is still speaking, so it earns no second praise. Four seconds
  // later she is free to speak again.
  ASSERT_TRUE(putOnByTap(*this, "top", 1) && putOnByTap(*this, "top", 2));
  EXPECT_EQ(praise(), 1);
  runSeconds(4);
  ASSERT_TRUE(putOnByTap(*this, "top", 3));
  EXPECT_EQ(praise(), 2);
}

TEST_F(DressUpTest, SheIsStoredWithOpenEyesAndComesBackAsDressed) {
  ASSERT_TRUE(putOnByTap(*this, "dress", 4));
  // Holds the figure across the scene changes, so that the pointer comparisons below are made with
  // a living object.
  const RefPtr<Armature> dressed = model();
  ASSERT_TRUE(runUntil([&] { return areEyesClosed(dressed); }, 11));
  // An interstitial covers the scene at once, in the middle of the blink.
  app.onBackground();
  app.onForeground();
  runFrames(2);
  EXPECT_EQ(GameData::getInstance()->getGameArmature(), dressed.get());
  EXPECT_FALSE(areEyesClosed(dressed));
  EXPECT_TRUE(dressed->getDisplay("eye_shadow")->isVisible());
  ASSERT_TRUE(sitThroughAd());

  // Leaves with an item still lifted; the finger only comes up in the next scene. Coming back must
  // find her dressed as before and dragging still possible.
  liftItem(*this, 2);
  pressBack();
  ASSERT_TRUE(waitFor<MapScene>());
  touchUp();
  ASSERT_TRUE(enter<DressUpScene>(kEntry));
  EXPECT_EQ(model(), dressed.get());
  EXPECT_TRUE(wears("dress", 4));
  EXPECT_TRUE(putOnByDrag(*this, "coat", 2));
}

// Also leaves a contact sheet of each category, as the engine draws it on her.
class WardrobeTest : public GameTest, public ::testing::WithParamInterface<const char*> {
 protected:
  static constexpr int kCellWidth = 360, kCellHeight = 780, kColumns = 5;
  static constexpr Vec2 kCellCorner{135, 110};

  void addToSheet(Image& sheet, int place) {
    const Image screen = screenshot();
    // Places count from 0 and fill rows of five. Place 7 is column 2 of row 1, so left is 720 and
    // bottom is 2 * 780 - 1 = 1559. Rows are copied upwards from there, because y grows upwards on
    // the screen and downwards in the sheet.
    const int left = place % kColumns * kCellWidth, bottom = (place / kColumns + 1) * kCellHeight - 1;
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kCellWidth; ++x) sheet.at(left + x, bottom - y) = screen.colorAt(kCellCorner + Vec2(x, y));
  }
};

TEST_P(WardrobeTest, EveryItemCanBeReachedAndPutOn) {
  ASSERT_TRUE(enter<DressUpScene>(kEntry, 3));
  ASSERT_TRUE(openCategory(*this, GetParam()));
  int count = 0;
  while (tray()->getItemNode(count + 1)) ++count;
  ASSERT_GE(count, 8);
  // Shoes have already lowered the table on opening, and this tap would raise it again.
  if (GetParam() != std::string("shoes")) tapNamed("dress_down");  // to show her feet
  runSeconds(0.3f);

  // Rounds the rows up: 12 items need (12 + 4) / 5 = 3 rows. Cells left over stay white.
  Image sheet(kColumns * kCellWidth, (count + kColumns - 1) / kColumns * kCellHeight, kWhite);
  for (long index = 1; index <= count; ++index) {
    // The first tap on a locked item only brings the video, so the item is tapped again below to
    // be put on.
    if (hasBadge(index)) {
      tap(reachGridItem(*this, index));
      ASSERT_TRUE(sitThroughAd());
    }
    EXPECT_TRUE(putOnByTap(*this, GetParam(), index)) << index;
    runSeconds(0.8f);  // for the sparkle to end
    addToSheet(sheet, index - 1);
  }
  saveShot(format("dressup/wardrobe-%s", GetParam()), sheet);
}

INSTANTIATE_TEST_SUITE_P(Category, WardrobeTest, ::testing::ValuesIn(DressUpScene::btnName),
                         [](const auto& category) { return std::string(category.param); });

}  // namespace
}  // namespace game::dressup
