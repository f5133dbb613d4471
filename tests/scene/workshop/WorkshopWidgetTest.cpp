/*
 * Puts one workshop widget at a time on a bare stage, touches it and lets frames pass, then checks
 * what it reported and what it drew. The widgets' callbacks turn each event into a word with
 * note(), and heard() answers the words gathered since it was last asked, so every expectation
 * covers only the steps just before it. Plain coloured pictures let single pixels tell which part
 * lies on top.
 */
#include "tests/support/WidgetTest.h"

#include "Classes/scene/workshop/BikiniPartNode.h"
#include "Classes/scene/workshop/RotateLayer.h"
#include "Classes/scene/workshop/Ruler.h"
#include "Classes/scene/workshop/RulerTool.h"

namespace game {
namespace {

// A red tape of 300 by 20 from (100, 500), with a head of 40 by 40 and its target 200 along.
class TapeMeasure : public WidgetTest {
 protected:
  TapeMeasure() {
    tape = put(RulerTool::create(writePicture("tape.png", {300, 20}, kRed), writePicture("head.png", {40, 40}, kBlue)),
               {100, 500});
    tape->setEventCall([this](RulerTool*, RulerTool::EventType type) {
      note(nameOf(type, {"began", "ended", "measured"}));
    });
    tape->reset();
    tape->setTargerPos({300, 500});
  }

  float headX() const { return tape->getHead()->getPosition().x; }
  // `x` is along the tape, not on the screen: with the head at 40, pullTo(230) drags it 190 to the
  // right. It is a single move, so a refused one leaves the head where it was.
  void pullTo(float x) { drag(centerOf(tape->getHead()), centerOf(tape->getHead()) + Vec2(x - headX(), 0), 1); }

  RefPtr<RulerTool> tape;
};

TEST_F(TapeMeasure, ComesOutWithItsHeadAndMeasuresOnlyBeyondTheTarget) {
  tap({350, 500});
  EXPECT_EQ(heard(), "");
  EXPECT_NE(pixelAt({250, 500}), kRed);

  pullTo(270);
  EXPECT_EQ(headX(), 40) << "a move to the limit is ignored";
  // One past the target is not enough: a whole second brings no "measured".
  pullTo(201);
  runSeconds(1);
  EXPECT_EQ(heard(), "began ended began ended");
  EXPECT_EQ(pixelAt({250, 500}), kRed);
  EXPECT_NE(pixelAt({380, 500}), kRed);

  pullTo(230);
  // The head has gone back from 230 to the target, while the report is still to come.
  EXPECT_EQ(headX(), 200);
  EXPECT_EQ(heard(), "began ended");
  runSeconds(0.6f);
  EXPECT_EQ(heard(), "measured");
}

TEST_F(TapeMeasure, MeasuresOncePerLayingAndNeverWhileHidden) {
  pullTo(230);
  // This pull falls between the first one's release and its report, and the next one after the
  // report. Neither adds a word.
  pullTo(240);
  runSeconds(1);
  pullTo(240);
  runSeconds(1);
  EXPECT_EQ(heard(), "began ended measured");

  tape->reset();
  tape->setVisible(false);
  pullTo(230);
  EXPECT_EQ(heard(), "");
  tape->setVisible(true);
  // The target set in the constructor still holds after reset(), and the pull made while hidden
  // has not used up the laying.
  pullTo(230);
  runSeconds(1);
  EXPECT_EQ(heard(), "began ended measured");
}

using SliderRuler = WidgetTest;

TEST_F(SliderRuler, DrawsItsMarksUpToTheHandleAndReportsTheTarget) {
  Ruler* ruler = put(Ruler::create({100, 500}, 10, writePicture("handle.png", {30, 30}, kBlue), "", false));
  ruler->setEventCall([this](Ruler*, Ruler::EventType type) { note(nameOf(type, {"began", "ended", "reached"})); });
  ruler->setTargetPosByNode(put(Sprite::create(square(kGreen)), {400, 100}));
  tap({120, 500});
  drag({150, 500}, {400, 500});
  EXPECT_EQ(heard(), "began ended");
  // Four below the line only a large dot shows, so the same height is red at 200 and white at 220.
  EXPECT_EQ(pixelAt({200, 496}), kRed) << "every fifth dot is large";
  EXPECT_EQ(pixelAt({220, 496}), kWhite);
  EXPECT_EQ(pixelAt({220, 500}), kRed);

  ruler->resetRuler();
  EXPECT_EQ(pixelAt({200, 496}), kWhite);
  EXPECT_EQ(pixelAt({200, 509}), kRed) << "and every fifth tick long";
  EXPECT_EQ(pixelAt({220, 509}), kWhite);
  // resetRuler() has wiped the dots but left the handle at (400, 500), where this drag picks it
  // up. Ending 10 off the target in both directions still counts as reaching it.
  drag({400, 500}, {410, 110});
  EXPECT_EQ(heard(), "began ended reached");
}

using CutPiece = WidgetTest;

TEST_F(CutPiece, EachScrapLeavesDiagonallyWithItsHole) {
  const Vec2 middle{320, 480};
  // stage() has to come first, so that there is a drawn scene whose background can be read before
  // the piece covers it.
  const Color bare = (stage(), pixelAt(middle));
  const std::vector<std::string> scraps(4, square(kGreen));
  BikiniPartNode* piece =
      put(BikiniPartNode::create(square(), writePicture("cloth.png", {200, 200}, kBlue), scraps), middle);
  int scrap = 0;
  // The ways stand in the order of the scraps. The first goes up and to the left: its hole is
  // probed at (245, 555) and the scrap itself at (95, 705).
  for (const Vec2 way : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    EXPECT_EQ(pixelAt(middle + way * 75.f), kGreen);
    piece->movePart(scrap++);
    runSeconds(1.1f);
    EXPECT_EQ(pixelAt(middle + way * 25.f), kBlue);
    EXPECT_EQ(pixelAt(middle + way * 75.f), bare);
    EXPECT_EQ(pixelAt(middle + way * 175.f), bare);
    EXPECT_EQ(pixelAt(middle + way * 225.f), kGreen);
  }
}

// 400 by 400 around (320, 480).
class SewingLane : public WidgetTest {
 protected:
  SewingLane() {
    lane = put(RotateLayer::create({square(kBlue), square(kGreen)}, {400, 400}, kTransparent), {320, 480});
    lane->stitchCall = [this](RotateLayer*, RotateLayer::ModelType type) {
      note(nameOf(type, {"near-left", "near-right", "left", "right", "in"}));
    };
  }

  void putNeedle(float rightOfLeftLine) {
    lane->setTargetPos({320, 600});
    // The first call only measures. If the needle then reads 35 and 14 is wanted, it moves from
    // 320 to 299. A row must still be ahead, or there is nothing to read.
    lane->setTargetPos({320 + rightOfLeftLine - *lane->needleInNextRow(), 600});
  }

  RefPtr<RotateLayer> lane;
};

TEST_F(SewingLane, TestsOneRowInThirteenFramesUntilNoneIsLeft) {
  const std::pair<float, std::string> stitches[] = {
      {-1, "left"}, {0, "in near-left"},   {14, "in near-left"}, {15, "in"},
      {55, "in"},   {70, "in near-right"}, {71, "right"},
  };
  // Eight rows: one to pass without a needle and one for each of the seven stitches.
  lane->addDrawNodeWithBorderDot(kBlack, 3, std::size(stitches) + 1);
  lane->startUpdate();
  runFrames(13);
  EXPECT_EQ(heard(), "") << "without a needle the first row passes in silence";
  for (const auto& [needle, report] : stitches) {
    putNeedle(needle);
    runFrames();
    EXPECT_EQ(heard(), report) << needle;
    runFrames(12);
  }
  runFrames(30);
  EXPECT_EQ(heard(), "");
}

TEST_F(SewingLane, ScrollsOnlyWhileRunningAndTurnsByTheMoveNotItsLength) {
  EXPECT_EQ(pixelAt({320, 590}), kBlue);
  lane->startUpdate();
  runFrames(20);
  lane->stopUpdate();
  runFrames(150);
  EXPECT_EQ(pixelAt({320, 590}), kGreen);

  // The lane spans 120 to 520, so this drag starts outside it; the next one is inside but has no
  // sideways part.
  drag({50, 480}, {300, 480});
  drag({320, 480}, {320, 600});
  EXPECT_EQ(lane->getRotation(), 0);
  drag({320, 480}, {620, 480}, 6);
  drag({320, 480}, {318, 480}, 2);
  // Six moves to the right less two to the left leave four, at 0.5 each, although the first six
  // were far longer.
  EXPECT_EQ(lane->getRotation(), 2);
}

}  // namespace
}  // namespace game
