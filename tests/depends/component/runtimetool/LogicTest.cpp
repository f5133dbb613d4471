/*
 * Rubs tools over the bones of a model and reads what their logics did from the pixels on screen,
 * the salon's diary of events and the number of bubbles. A test opens a salon with one table row
 * per tool, so tool(1) and tool(2) are the first and second row of the first page. rub leaves the
 * finger down, for tests that interfere in the middle of a use, and needs putBack afterwards;
 * stroke does both. heard empties the diary, so a test calls it to drop events that it does not
 * want to compare.
 */
#include <algorithm>

#include "Classes/component/effect/MyLogic.h"
#include "engine/particle/ParticleSystem.h"
#include "tests/depends/component/runtimetool/ToolTest.h"

namespace game {
namespace {

class LogicTest : public ToolTest {
 protected:
  // The skin's picture reaches 50 from its middle and the 20 by 20 brush reaches 10 from the line
  // of a stroke, so a point 40 above that line is on the skin but stays untouched.
  static constexpr Vec2 kAcross{40, 0}, kBesideStroke = kSkin + Vec2(0, 40);

  // The chosen item picks the file: updateIndex(2) leads to lips/2.png, which is blue, and
  // updateIndex(2, 5) to lips/2/5.png, which is white. The first item is green.
  LogicTest() {
    writePicture("makeup/lips/1.png", {100, 100}, kGreen);
    writePicture("makeup/lips/2.png", {100, 100}, kBlue);
    writePicture("makeup/lips/2/5.png", {100, 100}, kWhite);
  }

  // Goes round the model, and leaves the finger down.
  void rub(Tool* used, Vec2 middle, int moves) {
    takeOut(used, {10, 300});
    // Climbing at x = 10 keeps the finger left of the bones, the nearest of which starts at x =
    // 170, until it is level with the stroke.
    touchMove({10, middle.y});
    touchMove(middle - kAcross);
    // The finger starts at the left end, so move 0 goes right and move 1 goes left. An odd number
    // of moves ends at middle + kAcross, an even one, zero included, at middle - kAcross.
    for (int move = 0; move < moves; ++move) touchMove(move % 2 ? middle - kAcross : middle + kAcross);
  }
  void stroke(Tool* used, Vec2 middle = kSkin, int moves = 1) {
    rub(used, middle, moves);
    putBack();
  }
  Node* display(const std::string& bone) const { return salon_->getModel()->getDisplay(bone); }
  // Looks at the salon's direct children alone, which is where the bubbles are added; sprites
  // deeper in the tree, such as those of the tools, do not count.
  long bubbleCount() const {
    return std::ranges::count_if(salon_->getChildren(), [](Node* child) { return dynamic_cast<Sprite*>(child); });
  }
};

TEST_F(LogicTest, PaintLandsUnderTheToolAlsoAfterTheModelHasMovedAndTheEraserTakesItOff) {
  for (const auto& [painter, target] :
       {std::pair{"Logic_1", "green.png"}, {"Logic_10", "lips"}, {"MyLogic_4", "lips"}}) {
    for (const char* eraser : {"Logic_11", "MyLogic_11"}) {
      openSalon({{eraser, "{spot_1,skin}"}, {painter, "skin", target}});
      const Vec2 shift{30, 60};
      // The model moves after the logics were set up, so one that remembered the bone's first
      // place would paint beside the finger by (30, 60).
      salon_->getModel()->setPosition(kModel + shift);
      stroke(tool(2), kSkin + shift);
      EXPECT_TRUE(isNear(pixelAt(kSkin + shift), kGreen)) << painter;
      EXPECT_EQ(pixelAt(kBesideStroke + shift), kBlack) << painter;
      // Drops the painter's events, so that the next check sees the eraser's alone.
      heard();
      stroke(tool(1), kSkin + shift);
      EXPECT_EQ(pixelAt(kSkin + shift), kBlack) << eraser;
      EXPECT_EQ(heard(), "down begin done:{spot_1,skin} end");
      stroke(tool(2), kSkin + shift);
      EXPECT_TRUE(isNear(pixelAt(kSkin + shift), kGreen)) << painter << " after the eraser";
    }
  }
}

TEST_F(LogicTest, TheChosenItemIsThePaint) {
  openSalon({{"Logic_12", "skin", "lips"}, {"MyLogic_4_ex", "skin", "lips"}});
  // The first item shows before any stroke, from loading the rows alone.
  EXPECT_TRUE(isNear(pixelAt(kBesideStroke), kGreen));
  tool(1)->getLogic<Logic_MakeUp>()->updateIndex(2);
  stroke(tool(1));
  EXPECT_TRUE(isNear(pixelAt(kSkin), kBlue));
  tool(2)->getLogic<MyLogic_4_ex>()->updateIndex(2, 5);
  stroke(tool(2));
  EXPECT_TRUE(isNear(pixelAt(kSkin), kWhite));
}

TEST_F(LogicTest, TranslucentPaintBuildsUpToOpaqueOrToItsOwnStrength) {
  writePicture("makeup/gloss/1.png", {100, 100}, kGreen.withAlpha(128));
  // Half strength on half strength gives about 128 + 127 / 2 = 192, and further passes approach
  // 255. The second logic has to stop at the 128 of its picture however often it is rubbed.
  for (const auto& [name, green] : {std::pair{"MyLogic_4_s", 255}, {"MyLogic_4_s_alpha", 128}}) {
    openSalon({{name, "skin", "gloss"}});
    stroke(tool(), kSkin, 4);
    EXPECT_NEAR(pixelAt(kSkin).g, green, 4) << name;
  }
}

TEST_F(LogicTest, ClearingACanvasDuringItsFadeStartsTheFadeAgain) {
  for (const char* name : {"Logic_9", "MyLogic_e1"}) {
    openSalon({{name, "skin", "green.png"}});
    rub(tool(), kSkin, 1);
    touchUp();
    runSeconds(0.2f);
    // Clears in the middle of the fade that the lifted finger set off 0.2 s ago.
    tool()->getLogic()->clearResults();
    runSeconds(0.2f);
    salon_->fadeBoneSkinOut("skin", 0.2f);
    runSeconds(0.6f);
    EXPECT_EQ(pixelAt(kSkin), kBlack);
    rub(tool(), kSkin, 1);
    // The finger stays down while it leaves the skin, so the new paint is read before a lift can
    // start another fade.
    slideTo({600, kSkin.y}, 30);
    EXPECT_TRUE(isNear(pixelAt(kSkin), kGreen)) << name;
    putBack();
  }
}

TEST_F(LogicTest, ACoatWearsAwayWhereItIsRubbedAndCanBeRefilled) {
  openSalon({{"Logic_2", "skin", "green.png"}});
  EXPECT_TRUE(isNear(pixelAt(kSkin), kGreen));
  stroke(tool(), kSkin, 60);
  EXPECT_LT(pixelAt(kSkin).g, 20);
  EXPECT_TRUE(isNear(pixelAt(kBesideStroke), kGreen));
  // Handing the logic its own unchanged row again is what refills the coat.
  tool()->setLogicData(tool()->getToolBean());
  EXPECT_TRUE(isNear(pixelAt(kSkin), kGreen));
}

TEST_F(LogicTest, AWiperWithoutAPictureOfItsOwnStillWearsAwayWhatIsThere) {
  openSalon({{"Logic_12", "skin", "lips"}, {"Logic_2", "skin", "missing.png"}});
  EXPECT_FALSE(takeFailures().empty());
  stroke(tool(2), kSkin, 60);
  EXPECT_LT(pixelAt(kSkin).g, 20);
  EXPECT_TRUE(isNear(pixelAt(kBesideStroke), kGreen));
}

TEST_F(LogicTest, TheParticleFollowsTheActionPointUntilTheUseIsCutShortAndRubbingBurstsIt) {
  const auto emitters = [this] {
    std::vector<Node*> found;
    for (Node* child : salon_->getChildren())
      if (dynamic_cast<ParticleSystem*>(child)) found.push_back(child);
    return found;
  };
  const auto openWithParticle = [this](const char* logic) {
    openSalon({{logic, "spot"}});
    // The fixture's table has no particle column, so the path is put into a copy of the tool's
    // row.
    ToolBean row = tool()->getToolBean();
    row.particle = "particle/signature.plist";
    tool()->setLogicData(row);
    // Set twice on purpose: the second call must replace the first particle, not add another,
    // which the count of one below confirms.
    tool()->setLogicData(row);
  };

  openWithParticle("Logic_7");
  ASSERT_EQ(emitters().size(), 1u);
  const Node* particle = emitters().front();
  EXPECT_FALSE(particle->isVisible());
  tool()->setActionPoint({1, 1});
  takeOut(tool(), kSkin);
  EXPECT_TRUE(particle->isVisible());
  // The tool is held by its middle and acts at its top right corner, which is half of 100 away in
  // both directions.
  EXPECT_TRUE(isNear(particle->getPosition(), kSkin + Vec2(50, 50)));
  ToolManager::getInstance()->toolExitUse();
  EXPECT_FALSE(particle->isVisible());
  putBack();

  openWithParticle("Logic_8_s");
  rub(tool(), kSpot1, 22);
  ASSERT_EQ(emitters().size(), 2u);
  // After 22 moves, an even number, the finger is at the left end. An emitter at the right end has
  // therefore stayed where it burst.
  EXPECT_TRUE(isNear(emitters().front()->getPosition(), kSpot1 + kAcross));
}

TEST_F(LogicTest, ACanvasThatItsBoneHasLetGoIsLeftAlone) {
  for (const auto& [name, bone, target] : {std::tuple{"Logic_1", "skin", "green.png"},
                                           {"Logic_2", "skin", "green.png"},
                                           {"Logic_10", "skin", "lips"},
                                           {"Logic_11", "{skin}", ""}}) {
    openSalon({{name, bone, target}, {"Logic_12", "skin", "lips"}});
    rub(tool(), kSkin, 0);
    // The reference keeps the canvas alive after the bone has dropped it, so that its pixels can
    // still be compared.
    const RefPtr<ScribbleArmatureNode> canvas = dynamic_cast<ScribbleArmatureNode*>(display("skin"));
    const Image before = canvas->getCanvas()->toImage();
    // Takes the canvas off the bone while the finger is down; neither the slide nor the clearing
    // that follows may change it.
    salon_->changeBoneSkin("skin", "red.png");
    slideTo(kBesideStroke);
    tool()->getLogic()->clearResults();
    putBack();
    EXPECT_TRUE(canvas->getCanvas()->toImage().pixels() == before.pixels()) << name;
  }
}

TEST_F(LogicTest, FoamFormsOnlyOnVisiblePixelsAtEachLogicsRate) {
  const std::string topHalf = halves(kRed, kTransparent);
  for (const auto& [name, bubbles] :
       {std::pair{"Logic_3", 80}, {"Logic_1_ext", 151}, {"MyLogic_1", 151}, {"Logic_5_ext", 160}, {"MyLogic_5", 160}}) {
    // The second row is there to give the tray a page 2, to which the test turns at the end.
    openSalon({{name, "skin", "brush.png"}, {.page = 2}});
    salon_->changeBoneSkin("skin", topHalf);
    // Sets the logic up again, now that the bone shows the half transparent picture.
    tool()->setLogicData(tool()->getToolBean());
    stroke(tool(), kSkin - Vec2(0, 20), 4);
    EXPECT_EQ(bubbleCount(), 0) << name;
    EXPECT_EQ(heard(), "begin done:skin end");
    // The same 160 moves make 80 bubbles with Logic_3, one for two moves, and 160 with
    // Logic_5_ext, one for each.
    stroke(tool(), kSkin + Vec2(0, 20), 160);
    EXPECT_EQ(bubbleCount(), bubbles) << name;
    tray()->scrollToPage(2, true);
    runSeconds(0.4f);
    EXPECT_EQ(bubbleCount(), 0) << name;
  }
}

TEST_F(LogicTest, EndlessScrubbingDoesNotPileFoamUp) {
  openSalon({{"MyLogic_5", "skin", "brush.png"}});
  stroke(tool(), kSkin, 500);
  runSeconds(0.4f);
  EXPECT_EQ(bubbleCount(), 200);
}

TEST_F(LogicTest, RinsingTakesTheBubblesThatItsWaterMeets) {
  for (const std::string name : {"Logic_4", "MyLogic_e4", "Logic_2_ext", "MyLogic_2"}) {
    openSalon({{"MyLogic_5", "skin", "brush.png"}, {name, "spot_1", "green.png"}});
    stroke(tool(1), kSkin, 12);
    OperateLogic::Nodes& foam = tool(1)->getLogic()->getLogicResults();
    // getLogic gives null for a logic of another type, so this chain finds the one whose addNode
    // fits.
    if (auto* taker = tool(2)->getLogic<MyLogic_2>())
      taker->addNode(foam);
    else if (auto* wiper = tool(2)->getLogic<Logic_2_ext>())
      wiper->addNode(foam);
    else
      tool(2)->getLogic<Logic_4>()->addNode(foam);
    // MyLogic_2 takes the bubbles out of the foaming tool's list; the other logics leave them in
    // it.
    EXPECT_EQ(foam.empty(), name == "MyLogic_2");

    takeOut(tool(2), kSkin + kAcross + Vec2(60, 60));
    runSeconds(2);
    // Of the 12 moves six ended at the right and six at the left, with one bubble each. The water
    // meets the right end, so 12 - 6 = 6 remain.
    EXPECT_EQ(bubbleCount(), 6) << name << " spares those at the stroke's other end";
    putBack();
  }
}

TEST_F(LogicTest, RectangleLogicsReportTheBoneThatTheyAreOn) {
  struct Case {
    const char *logic, *bones;
    int moves, reports, opacity;
  };
  // The rub runs between the part of spot_1 that is its own and the part that it shares with spot_2.
  for (const Case& test : {Case{"OperateLogic_rect", "spot", 3, 0, 255},
                           {"Logic_5", "spot_1", 3, 1, 255},
                           {"Logic_6", "spot", 3, 3, 0},
                           {"MyLogic_e6", "spot", 3, 3, 0},
                           {"Logic_6_visiable", "spot", 3, 3, 0},
                           {"MyLogic_3", "{nose,spot_1}", 3, 3, 255},
                           {"MyLogic_3", "{skin}", 3, 0, 255},
                           {"Logic_8", "spot", 83, 1, 204},
                           {"Logic_8", "spot", 84, 2, 153},
                           {"Logic_8_s", "spot", 120, 4, 51}}) {
    openSalon({{test.logic, test.bones}});
    stroke(tool(), kSpot1, test.moves);
    std::string expected = "begin ";
    for (int report = 0; report < test.reports; ++report) expected += "done:spot_1 ";
    EXPECT_EQ(heard(), expected + "end") << test.logic;
    // Each report of Logic_8 and Logic_8_s takes a fifth of 255 away: 255 - 51 = 204 after one,
    // 153 after two and 51 after four. The rows with 83 and 84 moves pin down the move on which
    // the second report comes.
    EXPECT_EQ(display("spot_1")->getOpacity(), test.opacity) << test.logic;
    // The right end of the rub, x = 460, is also on spot_2, which starts at 430, yet spot_1 alone
    // may react.
    EXPECT_EQ(display("spot_2")->getOpacity(), 255) << test.logic;
  }
}

TEST_F(LogicTest, LogicsSurviveAMissingModelBoneOrPicture) {
  for (const char* name : {"Logic_1", "Logic_9", "Logic_10", "Logic_12", "Logic_11", "MyLogic_1", "MyLogic_2",
                           "MyLogic_3", "MyLogic_4_s", "MyLogic_11", "Logic_3", "Logic_5", "Logic_8_s"}) {
    // The model has no bone called "nose", while "skin" exists and lacks just the picture.
    for (const char* bone : {"nose", "skin"}) {
      openSalon({{name, bone, "missing.png"}});
      stroke(tool(), kSkin, 2);
      // A row with nothing but a bone name must be bearable too.
      tool()->setLogicData({.boneName = bone});
      stroke(tool(), kSkin, 2);
      tool()->getLogic()->clearResults();
      EXPECT_TRUE(heard().ends_with("end")) << name;
      takeFailures();
    }
  }
}

}  // namespace
}  // namespace game
