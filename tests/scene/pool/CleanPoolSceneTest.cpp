/*
 * Plays the pool game from the dirty pool to the dive and checks the order of its stages: litter,
 * leaves and spots first, then the broom, then the decorating grid. The steps come from
 * PoolPlayer.h and leave the finger down where a test wants to look at, cancel or interrupt a
 * drag. PoolTest starts in the dirty pool, and DecoratingTest cleans it first and opens a
 * category. Several tests also watch the shared ScreenLock count, which must be back at zero after
 * a broken-off drag.
 */
#include "Classes/scene/pool/CleanPoolScene.h"

#include "Classes/scene/balloon/WaterBalloonScene.h"
#include "Classes/scene/map/MapScene.h"
#include "Classes/ui/ScreenLock.h"
#include "tests/scene/pool/PoolPlayer.h"
#include "tests/support/GameTest.h"

namespace game::pool {
namespace {

constexpr SceneEntry kEntry = &SceneEnterController::enterMini1Scene;
// Counted from 1 like itemPlace, so its picture is food_cart/4.png.
constexpr long kLockedCart = 4;

// Works only while the pool scene is running. Null once the pile has been swept away, which the
// tests use as the sign of a finished broom.
Node* leafPile() {
  return GameSession::find<CleanPoolScene>()->getUILayer()->getChildByTag(PoolCleaning::kLeafPileTag);
}
// Judges by place alone: a hidden node inside the screen counts too. The node must not be null.
bool isOnScreen(const Node* node) { return node->getWorldBounds().intersects({{0, 0}, visibleSize()}); }

using PoolShapes = EveryScreenTest;

TEST_P(PoolShapes, IsCleanedDecoratedAndDivedInto) {
  ASSERT_TRUE(enter<CleanPoolScene>(kEntry));
  runSeconds(1.5f);
  shoot("pool/1-dirty");

  HBSprite* tongs = takeTool(*this, kTongs);
  ASSERT_TRUE(tongs);
  gripPiece(*this, *tongs);
  runSeconds(0.4f);
  shoot("pool/2-carrying");
  carryToBox(*this, *tongs);
  // Read while the finger is still down, so the piece has to drop at the box and not on release.
  EXPECT_EQ(piecesLeft(kTongs), 3);
  touchUp();
  ASSERT_TRUE(clearAllLitter(*this));

  ASSERT_TRUE(takeTool(*this, kSponge));
  slideTo(design({330, 700}), 40);
  shoot("pool/3-sponge");
  touchUp();
  ASSERT_TRUE(scrubSpots(*this));

  HBSprite* net = takeTool(*this, kNet);
  ASSERT_TRUE(net);
  steerTo(*this, *net, design({412, 344}), 8);
  touchUp();
  ASSERT_TRUE(runUntil([] { return findPicture("leaves0"); }, 1));
  // The leaf in the net must be near the spot the net was steered to, on every screen shape.
  EXPECT_LT(glm::distance(centerOf(findPicture("leaves0")), design({412, 344})), 150)
      << "the net is away from its leaf";
  ASSERT_TRUE(scoopLeaves(*this));
  ASSERT_TRUE(runUntil([] { return findPicture("broom"); }, 1));
  shoot("pool/4-broom");
  EXPECT_TRUE(findPicture("broom")->getWorldBounds().contains(centerOf(leafPile())));
  // The grid must still be missing after nearly five seconds of sweeping, which a test for its
  // final arrival alone would not show.
  runSeconds(4.8f);
  EXPECT_FALSE(find<GridView>()) << "decorating waits for the broom";
  ASSERT_TRUE(waitForDecorating(*this));
  EXPECT_FALSE(leafPile());
  shoot("pool/5-clean");

  ASSERT_TRUE(decorate(*this));
  runSeconds(0.3f);
  shoot("pool/6-decorated");
  for (long index = 1; index <= 6; ++index) EXPECT_TRUE(find<GridView>()->getViewRect().contains(itemPlace(index)));

  ASSERT_TRUE(finish(*this));
  runSeconds(1.9f);
  shoot("pool/7-dive");
  runSeconds(1.1f);
  shoot("pool/8-splash");
  EXPECT_TRUE(waitFor<WaterBalloonScene>());
}

ON_EVERY_SCREEN(PoolShapes);

class PoolTest : public GameTest {
 protected:
  void SetUp() override { ASSERT_TRUE(enter<CleanPoolScene>(kEntry)); }
};

TEST_F(PoolTest, APieceThatIsNotDroppedComesBack) {
  HBSprite* picker = takeTool(*this, kPicker);
  carryToBox(*this, *picker);
  EXPECT_EQ(piecesLeft(kPicker), 4) << "the empty picker drops nothing";

  gripPiece(*this, *picker);
  runSeconds(0.4f);
  EXPECT_FALSE(findPicture("garbage1.png"));
  EXPECT_TRUE(isOnScreen(findPicture("clean/garbage.png")));
  // A cancelled touch, not a release, ends this drag away from the box. The piece must return to
  // the pool, and the arrow and the box must go.
  touchCancel();
  runSeconds(0.4f);
  EXPECT_TRUE(findPicture("garbage1.png"));
  EXPECT_FALSE(findPicture("arrow.png"));
  EXPECT_FALSE(isOnScreen(findPicture("clean/garbage.png")));

  ASSERT_TRUE(clearLitter(*this, kPicker));
  runSeconds(0.4f);
  // A tool without pieces turns gray and takes no more touches. The net stays off the screen until
  // the other litter tool is done as well.
  EXPECT_EQ(picker->getColor(), kGray);
  EXPECT_FALSE(picker->getEventAble());
  EXPECT_FALSE(isOnScreen(findByData(kNet))) << "the towels are still there";
}

// The leaves go first and start the broom, and the spots are finished while it sweeps. The grid is
// then there beside the broom, and the end of the sweep must not add a second one.
TEST_F(PoolTest, FinishingWhileTheBroomSweepsStartsDecoratingOnce) {
  ASSERT_TRUE(clearAllLitter(*this, Order::RightToolFirst) && scoopLeaves(*this) && scrubSpots(*this));
  runSeconds(0.9f);
  EXPECT_TRUE(findPicture("broom"));
  EXPECT_EQ(findAll<GridView>().size(), 1);
  runSeconds(5);
  EXPECT_FALSE(findPicture("broom"));
  EXPECT_EQ(findAll<GridView>().size(), 1);
}

TEST_F(PoolTest, AToolReleasedWhileTheToolbarLeavesDoesNotLockTheScreen) {
  ASSERT_TRUE(clearAllLitter(*this) && scoopLeaves(*this));
  HBSprite* sponge = takeTool(*this, kSponge);
  while (piecesLeft(kSponge) > 0) ASSERT_TRUE(rubSpot(*this, *sponge));
  // The last spot is rubbed away without letting go, and the finger leaves only once the toolbar
  // is moving. scrubSpots would release too early for this.
  ASSERT_TRUE(runUntil([&] { return sponge->getParent()->getActionCount() > 0; }));
  runSeconds(0.35f);
  touchUp();
  ASSERT_TRUE(waitForDecorating(*this));
  EXPECT_EQ(ScreenLock::count(), 0);
}

TEST_F(PoolTest, InterruptedDragsLeaveNoLockBehind) {
  gripPiece(*this, *takeTool(*this, kTongs));
  app.onBackground();
  app.onForeground();
  runFrames(2);
  ASSERT_TRUE(sitThroughAd());
  touchUp();

  // takeTool waits for a lock count of zero, so getting the tongs again already proves that the
  // first drag left no lock.
  HBSprite* tongs = takeTool(*this, kTongs);
  ASSERT_TRUE(tongs);
  gripPiece(*this, *tongs);
  // The back key comes while the finger still holds a piece.
  pressBack();
  ASSERT_TRUE(waitFor<MapScene>());
  EXPECT_EQ(ScreenLock::count(), 0);
}

class DecoratingTest : public PoolTest {
 protected:
  void SetUp() override {
    PoolTest::SetUp();
    ASSERT_TRUE(clearAllLitter(*this, Order::RightToolFirst) && scrubSpots(*this) && scoopLeaves(*this));
    ASSERT_TRUE(waitForDecorating(*this));
    openCategory(*this, "food_cart");
  }
};

TEST_F(DecoratingTest, OneCategoryIsOpenAtATimeAndRemembersItsChoice) {
  EXPECT_FALSE(findPicture("food_cart/1.png"));
  // The second choice replaces the first: item 6 appears and item 3 goes.
  tap(itemPlace(3));
  tap(itemPlace(6));
  EXPECT_TRUE(findPicture("food_cart/6.png"));
  EXPECT_FALSE(findPicture("food_cart/3.png"));

  openCategory(*this, "sunshade");
  EXPECT_FALSE(dynamic_cast<CheckBox*>(findNamed("food_cart"))->isSelected());
  EXPECT_TRUE(isFramed(1));
  // Opening the open category again folds its box away. After the next opening item 6 must still
  // be framed.
  openCategory(*this, "sunshade");
  EXPECT_FALSE(isOnScreen(findNamed("box2")));
  openCategory(*this, "food_cart");
  EXPECT_TRUE(isOnScreen(findNamed("box2")));
  EXPECT_TRUE(isFramed(6));
}

TEST_F(DecoratingTest, AnIconDroppedBesideTheArrowFliesBack) {
  liftItem(*this, 2);
  slideTo(design({200, 400}));
  shoot("pool/icon-lifted");
  EXPECT_TRUE(findPicture("arrow_big"));
  touchUp();
  runSeconds(0.25f);
  // The icon flies back to its item and is then hidden, not removed, so it can still be found and
  // measured.
  EXPECT_TRUE(isNear(centerOf(find<MoveIconSprite>()), itemPlace(2), 5));
  EXPECT_FALSE(find<MoveIconSprite>()->isVisible());
  EXPECT_FALSE(findPicture("arrow_big"));
  EXPECT_FALSE(findPicture("food_cart/2.png"));
}

TEST_F(DecoratingTest, ALongPressOnALockedItemAsksOnce) {
  EXPECT_TRUE(hasBadge(kLockedCart));
  host.network = false;
  // Holding the item and letting it go could each raise a question, so one press must give exactly
  // one alert. The tap after it is a new request and gives the second.
  liftItem(*this, kLockedCart);
  touchUp();
  EXPECT_EQ(host.alerts().size(), 1);
  tap(itemPlace(kLockedCart));
  EXPECT_EQ(host.alerts().size(), 2);

  host.network = true;
  liftItem(*this, kLockedCart);
  touchUp();
  ASSERT_TRUE(sitThroughAd());
  EXPECT_EQ(host.timesCalled("RewardedAds.show"), 1);
  EXPECT_FALSE(hasBadge(kLockedCart));
  EXPECT_FALSE(findPicture("food_cart/4.png")) << "the grant does not place the item";
  tap(itemPlace(kLockedCart));
  EXPECT_TRUE(findPicture("food_cart/4.png"));
}

TEST_F(DecoratingTest, TheEndOfTheDiveDoesNotOverruleTheBackKey) {
  constexpr float kDiveSeconds = 5.2f;
  ASSERT_TRUE(finish(*this));
  // Stops 0.2 seconds before the dive ends, so that the back key and the dive's own scene change
  // nearly meet. The map must win.
  runSeconds(kDiveSeconds - 0.2f);
  ASSERT_TRUE(find<CleanPoolScene>());
  pressBack();
  EXPECT_TRUE(waitFor<MapScene>());
}

}  // namespace
}  // namespace game::pool
