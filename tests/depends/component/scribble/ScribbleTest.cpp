/*
 * Checks painting from single dabs up to touch strokes, and the limits that patterns and shapes
 * put on it. A canvas needs a brush, which says where paint lands, and a target, which says what
 * colour appears there. Most tests use a square brush and the map as target, so the box around the
 * paint gives the reach of the dabs and the colours show whether the target lies in register.
 */
#include "Classes/depends/component/scribble/ScribbleShapeNode.h"
#include "Classes/depends/component/scribble/ScribbleTouchNode.h"
#include "Classes/depends/component/scribble/ScribbleUtil.h"
#include "Classes/depends/component/scribble/ScribbleWireframeNode.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"
#include "tests/depends/component/scribble/PaintTest.h"

namespace game {
namespace {

class ScribbleTest : public PaintTest {
 protected:
  template <class Canvas = ScribbleNode>
  Canvas* mapCanvas(float brushSide) {
    Canvas* canvas = putCanvas<Canvas>();
    canvas->useTarget(mapPicture());
    canvas->useBrush(squareBrush(brushSide), BrushType::Replace);
    return canvas;
  }

  static void dab(ScribbleNode* canvas, int times = 1) {
    for (int i = 0; i < times; ++i) canvas->paint(kCanvas.center());
  }
  static Color middleOf(ScribbleNode* canvas) { return paintAt(canvas, kCanvas.center()); }
};

// Length and step are both cut to whole points: 6.5 by 2.9 counts as 6 by 2 and gives 0, 2 and 4,
// without the end at 6. A length under 1 gives no dab, and a step of 0 counts as 1.
TEST(ScribbleUtilTest, SegmentsAreSpacedByWholePointsAndLeaveOutTheirEnd) {
  const struct {
    float length, step;
    std::vector<float> dabs;
  } cases[] = {{0.9f, 4, {}}, {10, 4, {0, 4, 8}}, {8, 4, {0, 4}}, {6.5f, 2.9f, {0, 2, 4}}, {3, 0, {0, 1, 2}}};
  for (const auto& [length, step, dabs] : cases) {
    const auto points = ScribbleUtil::getInstance()->interpolate({5, 1}, {5, 1 + length}, step);
    ASSERT_EQ(points.size(), dabs.size()) << length << " by " << step;
    for (size_t i = 0; i < dabs.size(); ++i) EXPECT_TRUE(isNear(points[i], {5, 1 + dabs[i]}));
  }
}

TEST_F(ScribbleTest, ReadsASpriteBackUprightAndClampsPointsToIt) {
  const ScribbleUtil* util = ScribbleUtil::getInstance();
  const Image image = util->getImage(Sprite::create(mapPicture()));
  // Clamped to the top left corner, as 83 is above the canvas's 80 points. Below, height 59.5 is
  // row 79 - 59 = 20.
  EXPECT_EQ(util->getColor(image, {-5, 83}), mapPixel(0, 0));
  EXPECT_EQ(util->getColor(image, {10.5f, 59.5f}), mapPixel(10, 20));
  EXPECT_EQ(util->getColor(image, {500, -1}), mapPixel(99, 79));
}

TEST_F(ScribbleTest, AStrokeRevealsTheTargetInRegisterWithOneDraw) {
  ScribbleNode* canvas = mapCanvas(16);
  const long drawsBefore = renderer().drawCalls();
  canvas->paint(Vec2(20, 30), Vec2(61, 30));
  EXPECT_EQ(renderer().drawCalls() - drawsBefore, 1);
  // The end at 61 gets no dab, so the last one sits at 60: the box runs from 20 - 8 = 12 to 60 + 8
  // = 68.
  EXPECT_EQ(paintedArea(canvas), Rect(12, 22, 56, 16));
  canvas->paint(Vec2(90.3f, 70.6f), Vec2(3.2f, 9.9f));
  EXPECT_TRUE(showsMap(canvas));
}

TEST_F(ScribbleTest, OnlyUseTargetMovesAKnownTarget) {
  ScribbleNode* canvas = mapCanvas(16);
  canvas->addTarget("map.png", Vec2(10, 10));
  canvas->useTarget(Sprite::create("map.png"), Vec2(20, 20));
  dab(canvas);
  EXPECT_TRUE(showsMap(canvas));

  canvas->useTarget("map.png", kCanvas.center() + Vec2(7, 5));
  dab(canvas);
  // Points count upwards and rows downwards, so 5 points up is a shift of -5 rows.
  EXPECT_TRUE(showsMap(canvas, {7, -5}));
}

TEST_F(ScribbleTest, PointsOnTheEdgePaintAndThoseBeyondDoNot) {
  ScribbleNode* canvas = mapCanvas(16);
  // Only the middle point counts. Its dab would span 92 to 108 by 72 to 88, and the canvas cuts
  // that to 8 by 8.
  canvas->paint(std::vector<Vec2>{{100.01f, 40}, {100, 80}, {50, -0.01f}});
  EXPECT_EQ(paintedArea(canvas), Rect(92, 72, 8, 8));
}

TEST_F(ScribbleTest, BlendTypesBuildUpATranslucentTargetWithoutDarkeningIt) {
  const Color pink{255, 100, 160, 128};
  const struct {
    BrushType type;
    uint8_t afterOneDab, afterMany;
  } cases[] = {{BrushType::Replace, 128, 128}, {BrushType::Cover, 128, 255}, {BrushType::Deepen, 64, 128}};
  // The first dab falls on an empty canvas, and twelve more show where alpha settles. Replace
  // stays at the target's 128, Cover climbs to opaque, and Deepen starts at 64 but goes no higher
  // than 128. Red, green and blue must stay those of the target throughout.
  for (const auto& [type, afterOneDab, afterMany] : cases) {
    ScribbleNode* canvas = putCanvas();
    canvas->useTarget(writePicture("pink.png", kCanvas, pink));
    canvas->useBrush(squareBrush(16), type);
    dab(canvas);
    EXPECT_TRUE(isNear(middleOf(canvas), pink.withAlpha(afterOneDab), 4)) << int(type);
    dab(canvas, 12);
    EXPECT_TRUE(isNear(middleOf(canvas), pink.withAlpha(afterMany), 4)) << int(type);
  }
}

TEST_F(ScribbleTest, TenWipesAtATenthLeaveAboutAThird) {
  ScribbleNode* canvas = mapCanvas(16);
  canvas->paint(writePicture("red.png", kCanvas, kRed));
  canvas->useBrush(BrushType::Wipe);
  canvas->setBrushSolid(false, 0.1f);
  dab(canvas, 10);
  // Each wipe leaves nine tenths: 255 * 0.9^10 is about 89.
  EXPECT_TRUE(isNear(middleOf(canvas), kRed.withAlpha(89), 4));

  canvas->setBrushSolid(false, 1);
  dab(canvas);
  EXPECT_EQ(middleOf(canvas).a, 0);
  EXPECT_EQ(paintAt(canvas, {10, 10}), kRed);
}

TEST_F(ScribbleTest, BrushAlphaMasksOrWeighsADabOnItsOwnCanvasOnly) {
  const std::string halfSoft =
      picture("soft.png", {20, 20}, [](int column, int) { return kWhite.withAlpha(column < 10 ? 255 : 128); });
  ScribbleNode *plain = mapCanvas(1), *tested = mapCanvas(1), *weighed = mapCanvas(1);
  tested->setBrushAlphaTestValue(0.99f);
  weighed->setAntiAliasingBrush(true);
  // The plain canvas paints last, so it would show a setting that leaked from the other two.
  for (ScribbleNode* canvas : {weighed, tested, plain}) {
    canvas->useBrush(halfSoft, BrushType::Replace);
    dab(canvas, 2);
  }
  const Vec2 underSoftHalf{55, 40};
  EXPECT_EQ(paintAt(plain, underSoftHalf).a, 255);
  EXPECT_EQ(paintedArea(tested), Rect(40, 30, 10, 20));
  // Two dabs at half weight: 128 first, then half of the remaining 127 on top, about 192.
  EXPECT_NEAR(paintAt(weighed, underSoftHalf).a, 192, 2);

  plain->setBrushAlphaTestValue(1.5f);
  EXPECT_EQ(timesLogged("Apha value must in [0.0,1.0]"), 1);
  takeFailures();
}

TEST_F(ScribbleTest, AScaledBrushKeepsItsShapeUpright) {
  ScribbleNode* canvas = mapCanvas(1);
  const auto topHalf = [](int, int row) { return row < 8 ? kWhite : kTransparent; };
  ASSERT_TRUE(canvas->useBrush(picture("top.png", {16, 16}, topHalf), BrushType::Replace, 1.5f));
  // Scaling can blur the brush's lower edge, and a cut at half alpha makes it sharp again. The
  // side grows to 16 * 1.5 = 24, and its upper half covers heights 40 to 52.
  canvas->setBrushAlphaTestValue(0.5f);
  dab(canvas);
  EXPECT_EQ(paintedArea(canvas), Rect(38, 40, 24, 12));
  EXPECT_TRUE(showsMap(canvas));
}

TEST_F(ScribbleTest, PaintsNothingWithoutABrushAndATarget) {
  ScribbleNode *noBrush = putCanvas(), *noTarget = putCanvas(), *lostBrush = mapCanvas(8), *lostTarget = mapCanvas(8);
  noBrush->useTarget(mapPicture());
  noBrush->paint("missing.png");
  noTarget->useBrush(squareBrush(8), BrushType::Replace);
  EXPECT_FALSE(lostBrush->useBrush("missing.png", BrushType::Replace, 2));
  EXPECT_FALSE(lostTarget->useTarget("missing.png"));
  EXPECT_EQ(timesLogged("brush is null"), 1);
  takeFailures();
  // The last two had a working brush and target before the failed calls, so painting nothing shows
  // that a failure does not keep the old one.
  for (ScribbleNode* canvas : {noBrush, noTarget, lostBrush, lostTarget}) {
    canvas->paint(Vec2(10, 10), Vec2(50, 50));
    EXPECT_EQ(paintedArea(canvas), Rect());
  }

  EXPECT_FALSE(lostTarget->useBrush("", BrushType::Wipe));
  // With a target again, the canvas paints with the brush of side 8 it already had, from 50 - 4 =
  // 46 and 40 - 4 = 36.
  lostTarget->useTarget("map.png");
  dab(lostTarget);
  EXPECT_EQ(paintedArea(lostTarget), Rect(46, 36, 8, 8));
}

TEST_F(ScribbleTest, ResetEmptiesAStampedCanvasAndUndoesItsFade) {
  ScribbleNode* canvas = putCanvas();
  canvas->paint(writePicture("wide.png", {300, 10}, kRed));
  EXPECT_EQ(paintedArea(canvas), Rect(0, 0, 100, 10));
  EXPECT_EQ(pixelAt({50, 5}), kRed);

  Sprite* sprite = canvas->getCanvas()->getSprite();
  sprite->setColor(kBlack);
  sprite->setOpacity(0);
  canvas->resetCanvas();
  EXPECT_EQ(paintedArea(canvas), Rect());
  EXPECT_EQ(sprite->getColor(), kWhite);
}

TEST_F(ScribbleTest, TheProgramGoesWithThePainter) {
  ScribbleNode* canvas = mapCanvas(8);
  dab(canvas);
  const WeakPtr<Program> program = canvas->getScribble()->getBrush()->getProgram();
  ASSERT_TRUE(program);
  canvas->removeFromParent();
  runFrames(2);
  EXPECT_FALSE(program);
}

TEST_F(ScribbleTest, ATouchCanvasPaintsAndSwallowsUntilDisabled) {
  auto* canvas = mapCanvas<ScribbleTouchNode>(8);
  int heardBehind = 0;
  const RefPtr<TouchListener> behind = input().listenToTouches(2);
  behind->onBegan = [&](const Touch&) { return ++heardBehind > 0; };

  drag({10, 20}, {90, 20}, 4);
  // A touch stroke does reach its end: the box runs from 10 - 4 = 6 to 90 + 4 = 94.
  EXPECT_EQ(paintedArea(canvas), Rect(6, 16, 88, 8));
  EXPECT_EQ(paintAt(canvas, {40, 20}).a, 255);
  EXPECT_EQ(heardBehind, 0);

  canvas->disable();
  tap(Vec2(50, 60));
  EXPECT_EQ(paintAt(canvas, {50, 60}).a, 0);
  EXPECT_EQ(heardBehind, 1);
}

TEST_F(ScribbleTest, PaintStaysInThePatternRegionWithinItsTolerance) {
  // Five upright stripes over a transparent lower half.
  const uint8_t reds[] = {50, 100, 101, 110, 111};
  const auto stripes = [&](int column, int row) {
    return Color{reds[column / 20], 0, 0}.withAlpha(row < 40 ? 255 : 0);
  };
  auto* canvas = mapCanvas<ScribbleWireframeNode>(200);
  ASSERT_TRUE(canvas->setPattern(picture("stripes.png", kCanvas, stripes)));
  // Choosing a region fails until a wireframe is set as well, even at a point that is accepted
  // afterwards.
  EXPECT_FALSE(canvas->setPatternColor(Vec2(30, 60)));
  canvas->setWireframe(Sprite::create(writePicture("wires.png", kCanvas, kTransparent)), {0, 0});

  EXPECT_TRUE(canvas->setPatternColor(Vec2(30, 60)));
  EXPECT_FALSE(canvas->setPatternColor(Vec2(-3, 60)));
  dab(canvas);
  // The point chose the stripe with red 100. Red 101 still belongs to it and 110 does not, hence
  // columns 20 to 59. The failed choice outside the canvas has not changed the region.
  EXPECT_EQ(paintedArea(canvas), Rect(20, 40, 40, 40));
  EXPECT_TRUE(showsMap(canvas));

  canvas->setTolerance(10);
  canvas->useTarget(glm::vec4(0, 0.5f, 1, 0.5f));
  dab(canvas);
  // A tolerance of 10 takes in red 110 but not 111, so one more stripe of 20 columns is painted.
  EXPECT_EQ(paintedArea(canvas), Rect(20, 40, 60, 40));
  EXPECT_TRUE(isNear(paintAt(canvas, {70, 60}), {0, 128, 255, 128}));
}

TEST_F(ScribbleTest, PaintStaysInTheShapeAndFadesWhenNotSolid) {
  auto* canvas = putCanvas<ScribbleShapeNode>();
  canvas->useBrush(squareBrush(60), BrushType::Replace);
  canvas->useTargetColor({0, 0.5f, 0, 1});
  const auto faintTop = [](int, int row) { return kWhite.withAlpha(row < 30 ? 1 : 0); };
  canvas->setShape(picture("faint.png", kCanvas, faintTop));
  dab(canvas);
  // The brush spans heights 10 to 70 and the shape 50 to 80, so paint is left from 50 to 70. An
  // alpha of 1 is enough to belong to the shape.
  EXPECT_EQ(paintedArea(canvas), Rect(20, 50, 60, 20));

  canvas->setShape(writePicture("all.png", kCanvas, kWhite));
  canvas->setBrushSolid(false, 1);
  dab(canvas);
  EXPECT_LE(paintAt(canvas, {20.5f, 69.5f}).a, 3);
  EXPECT_TRUE(isNear(paintAt(canvas, {79.5f, 10.5f}), {0, 128, 0, 179}));
}

}  // namespace
}  // namespace game
