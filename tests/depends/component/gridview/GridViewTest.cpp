/*
 * Tests a scrolling grid together with the adapter that supplies its items and marks them as
 * chosen or locked. A test usually sets direction and data, lets some frames run for the layout,
 * and then drives touches or timed scrolls and reads the offset, the positions or the noted
 * events. Offsets grow from 0 when the grid is vertical and fall below 0 when it is horizontal.
 * The badges depend on the shared reward manager, whose table must be loaded before the data is
 * set.
 */
#include "Classes/depends/component/gridview/GridView.h"

#include "Classes/bridge/RewardManager.h"
#include "Classes/depends/component/gridview/IAPAdapterM.h"
#include "engine/scene/Sprite.h"
#include "tests/support/WidgetTest.h"

namespace game {
namespace {

using enum GridView::Direction;

// The grid's window lies from (100, 100) to (400, 400), and its items are 100 by 100.
class GridViewTest : public WidgetTest {
 protected:
  GridViewTest() {
    writePicture("content/public/public_btn_free.png", {20, 20}, kGreen);
    grid_ = put(GridView::create({300, 300}), {250, 250});
    grid_->setOnItemClick([this](GridView*, long index) { note(format("click%ld", index)); });
    adapter_ = IAPAdapterM::createM(grid_, writePicture("frame.png", {10, 10}, kBlue));
    adapter_->setTouchEventCall([this](Node* item, IAPAdapterM::TouchEventType type) {
      // The index is looked up when the event arrives, so an item that has left the grid by then
      // is noted as -1.
      note(nameOf(type, {"down", "up", "cancel"}) + std::to_string(adapter_->getIndexByNode(item)));
    });
  }

  Adapter::Items icons(int count) {
    const std::string picture = square();
    Adapter::Items items;
    while (count-- > 0) items.emplace_back(Sprite::create(picture));
    return items;
  }
  void fill(GridView::Direction direction, int across, int count) {
    grid_->setDirection(direction, across);
    adapter_->setData(icons(count), "hats");
    // The grid is reused within a test, so an offset from an earlier round has to be reset.
    grid_->setContentOffset(0);
    runFrames();
  }
  Vec2 centerOfItem(long index) const { return centerOf(grid_->getItemNode(index)); }
  float offset() const { return grid_->getContentOffset(); }
  // The indexes of the items on which a child with that tag shows.
  std::string itemsShowing(int tag) const {
    std::string indexes;
    // Indexes start at 1, and the null after the last item ends the loop.
    for (long index = 1; const Node* item = grid_->getItemNode(index); ++index)
      for (const Node* child : item->getChildren())
        if (child->getTag() == tag && child->isVisible()) indexes += std::to_string(index);
    return indexes;
  }

  GridView* grid_;
  IAPAdapterM* adapter_;
};

TEST_F(GridViewTest, FillsRowsWhenVerticalAndColumnsWhenHorizontal) {
  grid_->setHSpace(10);
  grid_->setVSpace(20);
  fill(VERTICAL, 2, 7);
  EXPECT_EQ(centerOfItem(2), Vec2(260, 350));
  // Item 7 opens the fourth row, so its middle is at 400 - 3 * 120 - 50 = -10. The four rows are
  // 460 high in a window of 300, which leaves 160 to scroll.
  EXPECT_EQ(centerOfItem(7), Vec2(150, -10));
  EXPECT_EQ(grid_->getMaxOffset(), 160);
  EXPECT_FALSE(grid_->getItemNode(0) || grid_->getItemNode(8));

  const WeakPtr<Node> replaced = grid_->getItemNode(1);
  grid_->setMargins({.top = 1, .left = 2, .right = 3});
  fill(HORIZONTAL, 2, 5);
  EXPECT_FALSE(replaced);
  // Columns fill downwards, so item 2 is below item 1: x = 100 + 2 + 50 and y = 400 - 1 - 120 -
  // 50. Three columns with gaps and margins are 325 wide, hence a limit of -25.
  EXPECT_EQ(centerOfItem(2), Vec2(152, 229));
  EXPECT_EQ(centerOfItem(3), Vec2(262, 349));
  EXPECT_EQ(grid_->getMaxOffset(), -25);

  grid_->getItemNode(2)->setContentSize({150, 100});
  grid_->refresh();
  runFrames();
  EXPECT_EQ(centerOfItem(3), Vec2(312, 349)) << "a column is as wide as its widest item";
}

TEST_F(GridViewTest, DrawsAndTakesTouchesOnlyInsideItsWindow) {
  fill(VERTICAL, 3, 12);
  EXPECT_TRUE(isNear(pixelAt({120, 102}), kRed));
  // The fourth row starts right below the window's edge at 100, so only clipping keeps this pixel
  // black. Item 10 is in that row too, and a tap on it must not count.
  EXPECT_TRUE(isNear(pixelAt({120, 98}), kBlack));
  tap(centerOfItem(10));
  grid_->setVisible(false);
  tap(centerOfItem(1));
  EXPECT_EQ(heard(), "");
}

TEST_F(GridViewTest, ATapIsAPathOfTenPointsAtMost) {
  fill(VERTICAL, 3, 12);
  // Both fingers end close to where they started. The paths are 5 + 5 = 10 and 5 + 5.5 = 10.5, and
  // the length of the path decides, not the distance or the second of waiting.
  for (const auto& [wayBack, expected] : {std::pair(5.f, "down5 up5 click5"), {5.5f, "down5 cancel5"}}) {
    touchDown({250, 250});
    EXPECT_EQ(grid_->getItemNode(5)->getOpacity(), 150);
    touchMove({255, 250});
    touchMove({255 - wayBack, 250});
    runSeconds(1);
    touchUp();
    EXPECT_EQ(heard(), expected);
    EXPECT_EQ(grid_->getItemNode(5)->getOpacity(), 255);
  }
  touchDown({250, 250});
  touchCancel();
  EXPECT_EQ(heard(), "down5 cancel5");
}

TEST_F(GridViewTest, ItemsMayBeExchangedUnderTheFingerAndTheGridRemovedByAClick) {
  // Holding the items here keeps the pressed one alive after the grid has dropped it, so its
  // opacity can still be checked.
  const Adapter::Items kept = icons(2);
  adapter_->setData(kept, "shoes");
  runFrames();
  touchDown(centerOfItem(1));
  fill(VERTICAL, 1, 2);
  touchUp();
  // The replaced item still gets its release, but no click follows.
  EXPECT_EQ(heard(), "down1 up-1");
  EXPECT_EQ(kept[0]->getOpacity(), 255);

  const WeakPtr<Adapter> adapter = adapter_;
  // The callback removes the grid in the middle of the grid's own touch handling. The adapter
  // belongs to the grid and goes with it.
  grid_->setOnItemClick([](GridView* grid, long) { grid->removeFromParent(); });
  tap(centerOfItem(1));
  runFrames(2);
  EXPECT_FALSE(adapter);
}

TEST_F(GridViewTest, CoastsAfterAFlickUntilItRestsOrIsCaught) {
  fill(HORIZONTAL, 1, 20);
  drag({350, 350}, {250, 330}, 5);
  runSeconds(1);
  // The steps are 18, 16.2 and so on down to 0.94, and they add up to 180 * (1 - 0.9^29) = 171.5.
  // The 20 points of vertical movement don't count.
  EXPECT_NEAR(offset(), -100 - 171.5, 0.1) << "20 points a frame, a tenth less in each of 29 frames";

  drag({350, 350}, {250, 350}, 5);
  touchDown({250, 350});
  const float caught = offset();
  runSeconds(1);
  EXPECT_EQ(offset(), caught);
}

// Four items of 100 exceed the window by 100, which is the far limit. Two items don't fill it, so
// the grid returns to 0 from either side.
TEST_F(GridViewTest, SpringsBackFromBeyondEitherEnd) {
  const struct {
    GridView::Direction direction;
    int items;
    Vec2 from, to;
    float rest;
  } cases[] = {{VERTICAL, 4, {150, 350}, {150, 150}, 0},
               {VERTICAL, 4, {150, 150}, {150, 350}, 100},
               {HORIZONTAL, 4, {150, 350}, {350, 350}, 0},
               {HORIZONTAL, 4, {350, 350}, {150, 350}, -100},
               {HORIZONTAL, 2, {350, 350}, {150, 350}, 0}};
  for (const auto& [direction, items, from, to, rest] : cases) {
    fill(direction, 1, items);
    drag(from, to);
    runSeconds(0.25f);
    // The grid is still on its way after a quarter of a second and must be at rest a tenth later.
    EXPECT_GT(std::abs(offset() - rest), 10);
    runSeconds(0.1f);
    EXPECT_NEAR(offset(), rest, 0.001);
  }
}

TEST_F(GridViewTest, StopsFollowingAFingerThatLeavesTheWindow) {
  fill(VERTICAL, 1, 20);
  touchDown({150, 150});
  touchMove({150, 200});
  // The finger is now beyond the right edge at 400, so its further 100 points upwards are ignored.
  touchMove({450, 300});
  EXPECT_EQ(offset(), 50);
}

TEST_F(GridViewTest, WithScrollingOffOnlyTapsCount) {
  fill(VERTICAL, 1, 20);
  grid_->setScrollEnable(false);
  drag({150, 150}, {150, 350});
  grid_->scrollToRightAndBottom(0.1f, false);
  runSeconds(1);
  tap({150, 250});
  // The tap lands on item 2, which shows that neither the drag nor the timed scroll moved the
  // grid.
  EXPECT_EQ(heard(), "down3 cancel3 down2 up2 click2");
}

TEST_F(GridViewTest, TheLastTimedScrollWinsAndOneOfNoDurationJumps) {
  adapter_->setData(icons(9), "hats");
  grid_->scrollToRightAndBottom(0, true);
  grid_->scrollToLeftAndTop(0.5f, true);
  runFrames(2);
  EXPECT_EQ(offset(), 0);
  runFrames(15);
  // Nine items leave 9 * 100 - 300 = 600 to scroll, and 300 is halfway back from there. The jump
  // to the end was made, and the timed scroll then ran to the top.
  EXPECT_NEAR(offset(), 300, 0.01);
  runSeconds(0.3f);
  EXPECT_NEAR(offset(), 0, 0.001);

  grid_->scrollToRightAndBottom(0, true);
  runFrames(2);
  EXPECT_NEAR(offset(), 600, 0.001);
  grid_->scrollToRightAndBottom(0, false);
  runFrames(2);
  EXPECT_NEAR(offset(), 600, 0.001);
}

TEST_F(GridViewTest, SnapsToPagesAndReportsEachPhase) {
  fill(HORIZONTAL, 1, 12);
  grid_->setPaging(true);
  grid_->setInertia(false);
  std::vector<GridView::ScrollState> states;
  grid_->setScrollCallback([&](GridView::ScrollState state, float) {
    if (states.empty() || states.back() != state) states.push_back(state);
  });
  // Pages are 300 wide. A drag of -150 is just enough for the next page, -149 from there falls
  // back, and 160 returns to the first. Each drag is centred on x = 250 to stay inside the window.
  for (const auto& [distance, rest] : {std::pair(-150, -300), {-149, -300}, {160, 0}}) {
    // Only the last drag's phases are compared, with repeats in a row merged into one.
    states.clear();
    drag({250 - distance / 2, 350}, {250 - distance / 2 + distance, 350}, 2);
    runSeconds(0.4f);
    EXPECT_NEAR(offset(), rest, 1);
  }
  using enum GridView::ScrollState;
  EXPECT_EQ(states,
            (std::vector{SCROLL_BEGAN, SCROLLING, TOUCH_ENDED, AUTOSCROLL_BEGAN, AUTOSCROLLING, AUTOSCROLL_ENDED}));
}

TEST_F(GridViewTest, EachCategoryRemembersItsChoice) {
  const Adapter::Items hats = icons(5);
  const auto framedOnShowing = [this](const Adapter::Items& items, const char* category) {
    adapter_->setData(items, category);
    adapter_->defaultChoose();
    return itemsShowing(IAPAdapter::kSelectionTag);
  };
  EXPECT_EQ(framedOnShowing(hats, "hats"), "1");
  adapter_->setChoose(4);
  EXPECT_EQ(framedOnShowing(icons(5), "shoes"), "1");
  EXPECT_EQ(framedOnShowing(hats, "hats"), "4");
  // Choosing 0 removes the frame, and that is remembered too: the default doesn't bring item 1
  // back.
  adapter_->setChoose(0);
  EXPECT_EQ(framedOnShowing(hats, "hats"), "");

  adapter_->setDatas({});
  adapter_ = IAPAdapterM::createM(grid_, "");
  EXPECT_EQ(framedOnShowing(icons(5), "hats"), "");
}

TEST_F(GridViewTest, BadgesGoWhenTheirVideoIsEarnedEvenWhileAnotherCategoryShows) {
  RewardManager* rewards = RewardManager::getInstance();
  rewards->initReward(
      writeFile("rewards.csv", "RewardId,ImgName,Range\r\nhats3,hats,\"{3,5}\"\r\nhats7,hats,\"{7,7}\"\r\n"));
  const Adapter::Items hats = icons(8);
  adapter_->setData(hats, "hats");
  // The same items are set twice to show that a badge isn't added again, which would double each
  // index in the text.
  adapter_->setData(hats, "hats");
  EXPECT_EQ(itemsShowing(IAPAdapterM::kBadgeTag), "3457");
  rewards->rewardById("hats3");
  grid_->refresh();
  EXPECT_EQ(itemsShowing(IAPAdapterM::kBadgeTag), "7");

  adapter_->setData(icons(8), "shoes");
  EXPECT_EQ(itemsShowing(IAPAdapterM::kBadgeTag), "");
  // The hats aren't in the grid now, so their last badge can only go when they are set again.
  rewards->rewardById("hats7");
  adapter_->setData(hats, "hats");
  EXPECT_EQ(itemsShowing(IAPAdapterM::kBadgeTag), "");
}

}  // namespace
}  // namespace game
