/*
 * Colours regions of a small drawing and compares the canvas with what was expected, then checks
 * the limits of a layer that zooms and pans. Regions come from a picture of colour codes, which is
 * usable at once, or from a line drawing whose regions are labelled while frames go on. In the
 * second case a test has to call awaitLabellings before it can colour anything. Boxes are given
 * with y upwards, whereas image rows run downwards, and covers translates between the two.
 */
#include <thread>

#include "Classes/depends/component/scribble/FillNode.h"
#include "Classes/depends/component/scribble/ZoomLayer.h"
#include "engine/input/InputDispatcher.h"
#include "engine/platform/Files.h"
#include "tests/depends/component/scribble/PaintTest.h"

namespace game {
namespace {

using Mode = ColoringNode::ColoringMode;

class ColoringTest : public PaintTest {
 protected:
  // Two boxes, the left one higher than the right, and a strip one pixel wide.
  static constexpr Rect kLeft{10, 30, 30, 40}, kRight{50, 10, 30, 40}, kStrip{90, 10, 1, 60};
  static constexpr Vec2 kOutside{3, 3};

  // Tests the middle of the pixel, hence the halves: row 0 lies at kCanvas.height - 0.5. A margin
  // widens the box on all four sides.
  static bool covers(const Rect& box, int column, int row, float margin = 0) {
    const Rect grown = Rect::between(box.origin - margin, box.farCorner() + margin);
    return grown.contains({column + 0.5f, kCanvas.height - row - 0.5f});
  }

  // Two of its codes lie at the edges of the lookups.
  template <class Page = ColoringNode>
  Page* putPage() {
    const std::string codes = picture("codes.png", kCanvas, [](int column, int row) {
      if (covers(kLeft, column, row)) return Color{255, 255, 0};
      if (covers(kRight, column, row)) return Color{1, 90, 0};
      return covers(kStrip, column, row) ? Color{40, 40, 0} : Color{200, 20, 0};
    });
    return put(Page::create(codes, lineDrawing()));
  }

  // The frames are two pixels thick and lie outside their boxes, so the whole of each box can be
  // coloured. The strip has no frame and is a region of its own in the code picture alone.
  std::string lineDrawing() {
    return picture("lines.png", kCanvas, [](int column, int row) {
      const auto frames = [&](const Rect& box) { return covers(box, column, row, 2) && !covers(box, column, row); };
      return frames(kLeft) || frames(kRight) ? kBlack : kTransparent;
    });
  }

  // `count` is the total since the test began, so a second labelling is awaited with 2. Call it
  // after setPattern has started that many, since it loops until the log shows them.
  void awaitLabellings(int count = 1) {
    while (timesLogged("pre fill number") < count) {
      std::this_thread::yield();
      runFrames();
    }
  }
};

TEST_F(ColoringTest, ATapColoursOneRegionExactlyAndNotTwiceInARow) {
  ColoringNode* page = putPage<ColoringTouchNode>();
  const Color thinRed = kRed.withAlpha(128);
  page->setStartColor(thinRed);
  tap(kLeft.center());
  page->setStartColor(kBlue);
  // The region coloured last is refused, even in a new colour. Once another region has had its
  // turn it is accepted again, as the last line of the test shows.
  EXPECT_FALSE(page->coloring(kLeft.center()));
  EXPECT_FALSE(page->coloring({101, 40}));
  EXPECT_TRUE(page->coloring(kRight.center()));

  const Image image = page->getCanvas()->toImage();
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      // The half transparent red has to arrive with its alpha unchanged, and no pixel of the
      // frames or the surroundings may be touched.
      const Color expected = covers(kLeft, column, row) ? thinRed : covers(kRight, column, row) ? kBlue : kTransparent;
      ASSERT_EQ(image.at(column, row), expected) << column << ", " << row;
    }
  }
  EXPECT_TRUE(page->coloring(kLeft.center()));
}

TEST_F(ColoringTest, GradientsRunFromTheLeftAndTheTopToBlack) {
  const struct {
    Mode mode;
    uint8_t topLeft, topRight, bottomLeft, bottomRight;
  } cases[] = {{Mode::Horizontal, 255, 0, 255, 0}, {Mode::Vertical, 255, 255, 0, 0}, {Mode::Diagonal, 255, 163, 92, 0}};
  // Half a pixel inwards puts the corners of this box on the middles of the region's corner
  // pixels.
  const Rect box = Rect::between(kLeft.origin + 0.5f, kLeft.farCorner() - 0.5f);
  // The diagonal runs from the top left to the bottom right of a box 30 by 40. The top right is
  // 900 / 2500 = 0.36 of the way along it, which leaves 0.64 x 255 = 163; the bottom left is at
  // 0.64, which leaves 92.
  for (const auto& [mode, topLeft, topRight, bottomLeft, bottomRight] : cases) {
    ColoringNode* page = putPage();
    page->setColoringMode(mode);
    page->setStartColor(kRed.withAlpha(128));
    ASSERT_TRUE(page->coloring(kLeft.center()));
    for (const auto& [point, red] : {std::pair{Vec2(box.minX(), box.maxY()), topLeft},
                                     {box.farCorner(), topRight},
                                     {box.origin, bottomLeft},
                                     {Vec2(box.maxX(), box.minY()), bottomRight}})
      EXPECT_TRUE(isNear(paintAt(page->getCanvas(), point), {red, 0, 0}, 10)) << "mode " << int(mode);
  }
}

TEST_F(ColoringTest, AGradientAcrossOnePixelIsItsStartColour) {
  ColoringNode* page = putPage();
  page->setColoringMode(Mode::Horizontal);
  page->setStartColor(kRed);
  // A region one pixel wide has no distance from left to right over which the colour could change.
  ASSERT_TRUE(page->coloring(kStrip.center()));
  EXPECT_EQ(paintAt(page->getCanvas(), kStrip.center()), kRed);
}

TEST_F(ColoringTest, TheOutsideCanBeRefusedAndResetLeavesWhite) {
  ColoringNode* page = putPage();
  page->setStartColor(kGreen);
  page->setIgnoreOutOfLineframe(true);
  EXPECT_FALSE(page->coloring(kOutside));
  EXPECT_TRUE(page->coloring(kLeft.center()));

  // A page that was reset is white, unlike a new one, which is transparent.
  page->reset();
  EXPECT_EQ(paintAt(page->getCanvas(), kLeft.center()), kWhite);
  page->setIgnoreOutOfLineframe(false);
  EXPECT_TRUE(page->coloring(kOutside));
  EXPECT_EQ(paintAt(page->getCanvas(), kOutside), kGreen);
  // Colouring the outside must not run into the box, although both were white.
  EXPECT_EQ(paintAt(page->getCanvas(), kLeft.center()), kWhite);
}

TEST_F(ColoringTest, ALineFramePageColoursOnceItsDrawingIsLabelled) {
  auto* page = put(ColoringLineFrameTouchNode::create(lineDrawing()));
  page->setStartColor(kGreen);
  ASSERT_TRUE(page->setPattern("lines.png", 0));
  // Colouring is refused, not queued, until the regions are known.
  EXPECT_FALSE(page->coloring(kLeft.center()));
  awaitLabellings();
  tap(kLeft.center());
  EXPECT_EQ(pixelAt(kLeft.origin + 0.5f), kGreen);
  EXPECT_EQ(paintAt(page->getCanvas(), kRight.center()), kTransparent);

  page->debugPattern(true);
  // Sets the same drawing again so that its labels are shown and saved as a picture, 0 for the
  // outside and 1 for the right box.
  page->setPattern("lines.png", 0);
  awaitLabellings(2);
  EXPECT_EQ(pixelAt(kOutside), Pattern::schemeColor(0));
  EXPECT_EQ(Image::load(files().writablePath() + "pattern_debug.png").value().colorAt(kRight.center()),
            Pattern::schemeColor(1));
}

TEST_F(ColoringTest, AFillNodeKeepsStrokesInTheirRegionAndFillsBesideThem) {
  auto* canvas = putCanvas<FillNode>();
  // At 60 wide the brush is larger than the left box and even reaches the right one: from the
  // middle at x = 25 it extends to 55, and the right box starts at 50. The region has to hold it
  // back.
  canvas->useBrush(squareBrush(60), BrushType::Replace);
  canvas->useTarget(glm::vec4(0, 0, 1, 1));
  ASSERT_TRUE(canvas->setPattern(lineDrawing(), true, 0));
  awaitLabellings();

  canvas->paint(kLeft.center());
  // Far off the canvas, where a stroke has no region to begin in.
  canvas->paint(Vec2(-20, 500));
  // Begins in the left box and ends in the right one; the paint stays in the region where the
  // stroke began.
  canvas->paint(kLeft.center(), kRight.center());
  EXPECT_EQ(paintedArea(canvas), kLeft);
  EXPECT_EQ(timesLogged("lTouchedColor"), 1);

  EXPECT_TRUE(canvas->getColoringNode()->coloring(kRight.center()));
  EXPECT_EQ(paintedArea(canvas), kLeft.united(kRight));
  // The colouring node has a start colour of its own, red here without being set, and does not use
  // the brush's blue.
  EXPECT_EQ(paintAt(canvas, kRight.center()), kRed);
  EXPECT_EQ(paintAt(canvas, kLeft.center()), kBlue);
}

TEST_F(ColoringTest, ACanvasMayDropItsPatternOrDieDuringTheLabelling) {
  auto* canvas = FillNode::create(kCanvas);
  canvas->setPattern(lineDrawing(), true, 0);
  // Replaces the first pattern while it may still be in the middle of its labelling.
  canvas->setPattern("lines.png", true, 0);
  // The canvas was never put into the scene, so letting go of this frame's objects ends its life.
  takeFrameObjects();
  awaitLabellings(2);
  runFrames();
  // Both labellings ran to their end without the canvas, and both patterns were then destroyed.
  EXPECT_EQ(timesLogged("Pattern::~Pattern()"), 2);
}

class ZoomLayerTest : public EngineTest {
 protected:
  ZoomLayerTest() {
    content_->setContentSize({400, 400});
    layer_ = put(ZoomLayer::create(content_), {200, 200});
  }

  // Two fingers, level and either side of `middle`.
  void pinch(Vec2 middle, float fromDistance, float toDistance) {
    // Both fingers are posted before the frame runs, so they are seen together. They lift at the
    // distance they moved to, which adds no zoom of its own.
    for (const auto& [phase, distance] : {std::pair{TouchPhase::Began, fromDistance},
                                          {TouchPhase::Moved, toDistance},
                                          {TouchPhase::Ended, toDistance}}) {
      input().postTouch(phase, 0, middle - Vec2(distance / 2, 0));
      input().postTouch(phase, 1, middle + Vec2(distance / 2, 0));
      runFrames();
    }
  }

  RefPtr<Node> content_ = Node::create();
  ZoomLayer* layer_;
};

TEST_F(ZoomLayerTest, APinchZoomsAroundTheFingersBetweenOneAndFour) {
  const Vec2 middle{100, 300};
  const struct {
    float from, to, scale;
  } pinches[] = {{0, 50, 1}, {50, 40, 1}, {50, 100, 2}, {50, 130, 4}, {100, 75, 3}};
  // The scale carries over from row to row. From distance 0 no ratio can be formed, so it stays 1;
  // 40 / 50 would give 0.8 and is held at 1; 100 / 50 gives 2; 2 x 130 / 50 = 5.2 is held at 4;
  // and 4 x 75 / 100 = 3.
  for (const auto& [from, to, scale] : pinches) {
    pinch(middle, from, to);
    EXPECT_FLOAT_EQ(content_->getScale(), scale) << from << " to " << to;
    EXPECT_TRUE(isNear(content_->convertToWorldSpace(middle), middle));
  }
}

TEST_F(ZoomLayerTest, APanNeverUncoversTheLayer) {
  drag({200, 200}, {260, 150});
  // At scale 1 the content just covers the layer, so there is no room to pan.
  EXPECT_TRUE(isNear(content_->getBoundingBox().origin, {0, 0}));
  EXPECT_FALSE(layer_->isTouchUnmoved());
  tap(Vec2(200, 200));
  EXPECT_TRUE(layer_->isTouchUnmoved());

  pinch({200, 200}, 50, 100);
  drag({200, 200}, {230, 180});
  // Doubling around (200, 200) moves the corner to 200 - 2 x 200 = -200 both ways, and the drag
  // adds (30, -20).
  EXPECT_TRUE(isNear(content_->getBoundingBox().origin, {-170, -220}));
  drag({50, 390}, {390, 10});
  // The drag of (340, -380) would lead to (170, -600). The corner stops at 0 on the left, and
  // below at 400 - 800 = -400, where the content's far edge meets the layer's.
  EXPECT_TRUE(isNear(content_->getBoundingBox().origin, {0, -400}));
}

}  // namespace
}  // namespace game
