/*
 * Touches the tools in a salon's tray and checks how presses are told apart as taps, holds, drags
 * and swipes, and how a use ends when it is cut short. Most checks compare the salon's diary:
 * picking a tool up notes "down begin", and letting it go notes "done" with the bone's name and
 * "end". heard empties the diary, so each check covers what happened since the last call. The
 * waits between touches matter as well, because a tool that is still moving is locked and ignores
 * a tap.
 */
#include <algorithm>
#include <iterator>
#include <sstream>

#include "tests/depends/component/runtimetool/ToolTest.h"

namespace game {
namespace {

// Splits at white space, which suits both the diary and the lists of effect names; empty text
// gives no words. The {} is the iterator that marks the end of the stream.
std::vector<std::string> words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

class ToolTouchTest : public ToolTest {
 protected:
  void openThreePages() { openSalon({{.page = 1}, {.page = 1, .tag = "locked"}, {.page = 2}, {.page = 9}}); }
  // The position is compared exactly, so a tool that is still on its way home, however close, is
  // not at rest.
  static bool isAtRest(const Tool* tool) {
    return !tool->isActionLock() && tool->getZOrder() == 0 &&
           tool->getUseSprite()->getPosition() == tool->getOriginUse();
  }
  // The wait lets the page finish its slide, so that swipes can follow one another.
  void swipe(Vec2 from, float distance) {
    drag(from, from + Vec2(distance, 0), 4);
    runSeconds(0.6f);
  }
};

TEST_F(ToolTouchTest, TheTableFillsThePagesInOrder) {
  openThreePages();
  // Page numbers in the table give the order and leave no gaps: 1, 1, 2 and 9 make three pages,
  // and 9 is the third.
  EXPECT_EQ(tray()->getPageCount(), 3);
  EXPECT_EQ(tray()->getTool("locked"), tray()->getTool(1, 2));
  EXPECT_EQ(tool(1)->getToolTag(), "tag");
  // Two tools share a page 640 wide, so the second stands in the middle of the right half, at 480.
  EXPECT_TRUE(isNear(tool(2)->getPosition(), {480, kMargin}));
  // Pages and tools are counted from 1, and asking for one that does not exist gives null.
  EXPECT_FALSE(tray()->getTool(0, 1) || tray()->getTool(2, 2));

  tray()->setIndicate("brush.png", "green.png");
  // A page beyond the end is brought back to the last one, 3.
  tray()->setPage(99);
  runFrames();
  EXPECT_EQ(tray()->getCurPageIndex(), 3);
  // The dots stand 40 apart around x = 320. The third has the second picture given to setIndicate,
  // as the current page, and the first has the other.
  EXPECT_TRUE(isNear(pixelAt({360, 10}), kGreen));
  EXPECT_TRUE(isNear(pixelAt({280, 10}), kWhite));
}

TEST_F(ToolTouchTest, BadRowsAndTablesAreLoggedAndTheRestWorks) {
  // "logic_7" differs from a real name in its case alone, which is enough for the tool to get no
  // logic.
  openSalon({{.logic = "logic_7", .effects = "none,Sparkle,none,none,none"}});
  EXPECT_EQ(tool()->getLogic(), nullptr);
  tap(tool());
  EXPECT_EQ(heard(), "tap");
  EXPECT_EQ(timesLogged("没有找到名为Sparkle的效果"), 1);
  EXPECT_EQ(takeFailures().size(), 1u);

  for (const std::string& table : {writeFile("blank.csv", "tag,defaultImg\nghost,\n"), std::string("missing.csv")}) {
    // This salon is opened without a `note` function, so an event during the drag would call an
    // empty std::function and throw.
    const auto salon = makeRef<Salon>();
    salon->open(table);
    put(salon.get());
    drag({500, 100}, {100, 100});
    EXPECT_EQ(salon->getTray()->getPageCount(), 0);
    EXPECT_EQ(takeFailures().size(), 1u) << table;
  }
}

TEST_F(ToolTouchTest, ATapAHoldAndADragAreToldApart) {
  openThreePages();
  tap(tool());
  EXPECT_EQ(heard(), "tap");
  tap(tool());
  runSeconds(0.6f);
  EXPECT_EQ(heard(), "") << "a hopping tool is locked";

  const Vec2 start = centerOf(tool());
  touchDown(start);
  // Long enough for a hold to pick the tool up without any movement.
  runSeconds(0.35f);
  EXPECT_EQ(heard(), "down begin");
  slideTo(start + Vec2(200, 0));
  EXPECT_TRUE(isNear(tool()->getReponsePos(), start + Vec2(200, 0))) << "after a hold even a flat move drags";
  EXPECT_GT(tool()->getZOrder(), tool(2)->getZOrder());
  putBack();
  EXPECT_EQ(heard(), "done:skin end");

  touchDown(start);
  // Ten units upwards are still part of a press; the eleventh makes it a drag.
  touchMove(start + Vec2(0, 10));
  EXPECT_EQ(heard(), "");
  touchMove(start + Vec2(0, 11));
  EXPECT_EQ(heard(), "down begin");
  EXPECT_TRUE(isHumming());
  putBack();
  EXPECT_FALSE(isHumming());
  EXPECT_TRUE(isAtRest(tool()));
}

TEST_F(ToolTouchTest, ARecordedChildIsPartOfItsToolUnlessItSharesASpritesZOrder) {
  openSalon({{.effects = "Default_1,none,none,none,none"}});
  for (const auto& [recorded, zOrder, events] :
       {std::tuple{true, 15, "tap"}, {true, 999, "tap"}, {true, Tool::kSelectZ, ""}, {true, -1, ""}, {false, 15, ""}}) {
    Sprite* charm = Sprite::create("brush.png");
    tool()->addSlefChild(charm, recorded);
    // The order is changed after the child was added, so what counts is the z order at the time of
    // the tap.
    charm->setZOrder(zOrder);
    // Well outside the tool's own 100 by 100, so that the tap can hit nothing but the charm.
    charm->setPosition({200, 50});
    tap(charm);
    EXPECT_EQ(heard(), events) << zOrder;
    // Out of the way of the next charm, which is put in the same place.
    charm->setVisible(false);
  }
}

TEST_F(ToolTouchTest, ARefusedToolStaysPutAndWorksAtOnceWhenItIsAllowed) {
  openThreePages();
  swipe(centerOf(tool(2)), 50);
  EXPECT_EQ(heard(), "") << "swiping from a locked tool asks for nothing";
  tap(tool(2));
  EXPECT_EQ(heard(), "refused");
  takeOut(tool(2), kSkin);
  // Longer than a hold takes, and still the pull is refused once, not again while the finger
  // rests.
  runSeconds(0.6f);
  EXPECT_EQ(heard(), "refused");
  EXPECT_TRUE(isAtRest(tool(2)));
  touchUp();

  // The layer is asked anew at each touch, so this takes effect at once.
  salon_->refused = "";
  const Subscription cancels = listenToEvent(ToolManager::kCancelEvent, [this](const Event&) { note("cancel"); });
  tap(tool(2));
  EXPECT_EQ(heard(), "cancel tap");
}

TEST_F(ToolTouchTest, AFlatSwipeTurnsThePageAndAnUpwardPullTakesTheToolAfterAll) {
  openThreePages();
  const Vec2 between{320, 100};
  // There is no page before the first, so even a long swipe to the right turns nothing.
  swipe(between, 200);
  // The limit is 64, a tenth of the page's width: 63 lets the page spring back.
  swipe(between, -63);
  EXPECT_EQ(heard(), "");
  swipe(between, -64);
  EXPECT_EQ(heard(), "page2");

  touchDown(centerOf(tool()));
  // Ten units up against 220 sideways counts as a swipe, which the later climb to 400 turns into a
  // pull.
  slideTo({100, 110}, 10);
  runSeconds(0.5f);
  EXPECT_EQ(heard(), "") << "the hold timer has ended with the press";
  slideTo({100, 400}, 30);
  EXPECT_EQ(heard(), "down begin");
  EXPECT_TRUE(isNear(tool()->getReponsePos(), {100, 400}));
  putBack();
  EXPECT_EQ(heard(), "done:skin end");
  // The page has gone back to its place too, with the tool in its middle.
  EXPECT_TRUE(isNear(centerOf(tool()), between));

  swipe(centerOf(tool()), -200);
  // The second swipe starts on the last page, so "page3" is noted once.
  swipe(centerOf(tool()), -200);
  EXPECT_EQ(heard(), "page3");
}

TEST_F(ToolTouchTest, ATapDuringASlideTurnsNothingAndLeavesRefusalsAudible) {
  openThreePages();
  tray()->setPage(3);
  tray()->scrollToPage(1, 1.5f, [this](long page) { note("arrived" + std::to_string(page)); });
  runSeconds(0.5f);
  // Page 1 starts two widths to the left, at -1280, so it is still less than halfway here when the
  // touch comes.
  EXPECT_LT(tray()->getPages()[0]->getPosition().x, -640);
  drag({320, 10}, {322, 10}, 2);
  // 0.5 + 1.1 = 1.6 s is just past the 1.5 s of the slide, so the touch has neither stopped nor
  // delayed it.
  runSeconds(1.1f);
  EXPECT_EQ(heard(), "arrived1");
  EXPECT_EQ(tray()->getCurPageIndex(), 1);

  // Above the tray, which is 200 high, the press alone is refused, without waiting for the finger
  // to lift.
  tool(2)->setPositionY(500);
  touchDown(centerOf(tool(2)));
  EXPECT_EQ(heard(), "refused");
}

TEST_F(ToolTouchTest, AUseThatIsCutShortEndsItsLogicOnce) {
  const std::vector<std::function<void(ToolManager&)>> cuts = {
      [](ToolManager& manager) { manager.toolExitUse(); },
      [](ToolManager& manager) { manager.toolExit(true); },
      [](ToolManager& manager) { manager.clear(true); },
      [](ToolManager& manager) { manager.toolTouchBegin({.location = kNowhere}); },
      [this](ToolManager&) { salon_->exit(); },
      [this](ToolManager&) { touchCancel(); },
  };
  for (const auto& cut : cuts) {
    // A use that has started must report its end once; a mere press, cut off before the hold is
    // over, must report nothing.
    for (const bool started : {true, false}) {
      openSalon({{.logic = "MyLogic_2", .target = "green.png"}});
      started ? takeOut(tool(), kSkin) : touchDown(centerOf(tool()));
      // Drops the "down" of picking the tool up, so that one found later comes from a hold timer
      // that outlived the cut.
      heard();
      cut(*ToolManager::getInstance());
      EXPECT_FALSE(isHumming());
      runSeconds(0.5f);
      // The finger lifts after the use has already ended, and must not end it a second time.
      touchUp();
      const std::vector<std::string> events = words(heard());
      // The loop variable is a reference into the vector, so the difference of addresses is the
      // index of the cut that failed.
      EXPECT_EQ(std::ranges::count(events, "done:skin"), started ? 1 : 0) << &cut - cuts.data();
      EXPECT_EQ(std::ranges::count(events, "down"), 0) << &cut - cuts.data();
    }
  }
}

TEST_F(ToolTouchTest, NoUsingEffectFollowsARefusalAtTheBeginning) {
  openSalon({{}});
  // The salon accepts the touch and withdraws its consent inside toolBegin, after "begin" is
  // noted. The logic still reports "done", but no "end" follows.
  salon_->refusesAtBegin = true;
  takeOut(tool(), kSkin);
  runSeconds(0.6f);
  EXPECT_EQ(heard(), "down begin done:skin");
  EXPECT_TRUE(isAtRest(tool()));
  EXPECT_EQ(tool()->getSelectSprite()->getOpacity(), 255);
}

TEST_F(ToolTouchTest, TheActiveToolTakesStrayTouchesUntilItIsHeldAgainOrAnotherIsTouched) {
  openSalon({{.effects = "Default_1,none,Using_3,After_4,none"}, {}});
  const ToolManager& manager = *ToolManager::getInstance();
  takeOut(tool(), kSkin);
  putBack();
  // The touch starts far from the tool, which comes to the finger because it is still active after
  // its first use.
  drag(kSpot1, kNowhere, 40);
  EXPECT_TRUE(manager.isActive(tool()));
  EXPECT_TRUE(isNear(tool()->getReponsePos(), kNowhere));

  heard();
  touchDown(centerOf(tool()));
  runSeconds(0.35f);
  slideTo(kSkin);
  touchUp();
  runSeconds(1);
  // The tool was already in use, so no second "begin" is noted.
  EXPECT_EQ(heard(), "down done:skin");
  EXPECT_FALSE(manager.isActive(tool()) || isHumming());
  EXPECT_TRUE(isAtRest(tool()));

  takeOut(tool(), kSkin);
  putBack();
  tap(tool(2));
  EXPECT_FALSE(manager.isActive(tool()));
}

// Each effect takes the place of the usual one of its phase.
TEST_F(ToolTouchTest, EveryEffectLeavesItsToolUnlocked) {
  const std::vector<std::string> byPhase = {
      "Effect Default_1 Default_2 Default_3 Default_4 DefaultShadow_1 DefaultShadow_3 DefaultShadow_4 DefaultShadow_6 "
      "DefaultShadow_7 DefaultNext DefaultShadow_8 DefaultShadow_8_action DefaultNext_Scale",
      "BeforeEffect_None Before_1 Before_2 BeforeEffect_3 Before_3 BeforeNext",
      "Using_1 Using_2 Using_3 Using_4 Using_5 Using_6 UsingShadow_3 UsingShadow_4 UsingShadow_5 UsingShadow_6 "
      "UsingShadow_7 UsingShadow_8 UsingShadow_9 UsingShadow_10 UsingShadow_11 UsingEyeMask UsingShadow "
      "UsingShadow_Stone UsingShadow_3_d UsingShadow_5_Lashes",
      "After_1 After_2 After_3 After_4 After_5 After_6 AfterShadow_1 AfterShadow_2 AfterShadow_4 AfterNext "
      "AfterEyeMask AfterShadow AfterShadow_delay",
      "Click_1 Click_2 Click_3 Click_4 ClickShadow_1 ClickShadow_2 ClickShadow_3 ClickEyeMask ClickShadow"};
  // The phases are in the order of the cells: default, before, using, after and click. One cell is
  // replaced and the other four keep effects that are known to finish.
  for (size_t phase = 0; phase < byPhase.size(); ++phase) {
    for (const std::string& name : words(byPhase[phase])) {
      auto cells = words("DefaultShadow_3 none UsingShadow_3 After_5 Click_1");
      cells[phase] = name;
      openSalon({{.effects = cells[0] + "," + cells[1] + "," + cells[2] + "," + cells[3] + "," + cells[4]}});
      takeOut(tool(), kSkin);
      runSeconds(0.35f);
      touchUp();
      runSeconds(1);
      EXPECT_FALSE(tool()->isActionLock()) << name;
      // AfterNext and AfterShadow may leave the tool away from home, but even they have to unlock
      // it.
      EXPECT_TRUE(isAtRest(tool()) || name == "AfterNext" || name == "AfterShadow") << name;
      heard();
      tap(tool());
      runSeconds(0.6f);
      EXPECT_EQ(heard(), "tap") << name;
      EXPECT_FALSE(tool()->isActionLock()) << name;
    }
  }
}

TEST_F(ToolTouchTest, AnEyeMaskToolHandsOutTheTouchedHalf) {
  for (int kind = 1; kind <= 4; ++kind)
    for (int side = 1; side <= 2; ++side)
      writePicture(format("spa/eye_mask%d_s%d.png", kind, side), Size(kind, side), kBlue);
  // Two whole rounds of the four kinds, which leave the process-wide count where the next scene expects it.
  openSalon(std::vector(8, ToolRow{.effects = "DefaultEyeMask,none,UsingEyeMask,AfterEyeMask,ClickEyeMask"}));
  // The pictures' sizes tell them apart, as kind by side: tool 3 shows 3 by 2, and tool 5 starts
  // again with (5 - 1) % 4 + 1 = 1.
  for (int index = 1; index <= 8; ++index)
    EXPECT_EQ(tool(index)->getChildByTag(2)->getContentSize(), Size((index - 1) % 4 + 1, 2));

  takeOut(tool(3), kSkin);
  // The press on the tool's middle takes the half with tag 2, which vanishes from the tray while
  // the other stays.
  EXPECT_EQ(tool(3)->getChildByTag(1)->getOpacity(), 255);
  EXPECT_EQ(tool(3)->getChildByTag(2)->getOpacity(), 0);
  runSeconds(0.2f);
  EXPECT_TRUE(isNear(tool(3)->getReponsePos(), kSkin)) << "the mask catches up with a finger that has moved on";
  putBack();
  EXPECT_EQ(tool(3)->getChildByTag(2)->getOpacity(), 255);
  tap(tool(3));
  EXPECT_TRUE(tool(3)->isActionLock());
  runSeconds(0.6f);
  EXPECT_TRUE(isAtRest(tool(3)));
}

}  // namespace
}  // namespace game
