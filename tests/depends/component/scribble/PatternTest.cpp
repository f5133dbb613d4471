/*
 * Checks how the areas of a line drawing are labelled with colours of their own, how single fills
 * spread, and how worker threads hand a labelling back. A plain flood fill in this test supplies
 * the labels expected for random drawings. In the threaded tests the fixture can act as the
 * delegate, gathering percentages and finished images while the test runs frames.
 */
#include "Classes/depends/component/scribble/Pattern.h"

#include <algorithm>
#include <random>
#include <thread>

#include "tests/depends/component/scribble/PaintTest.h"

namespace game {
namespace {

// The plainest flood fill there is, through pixel edges and up to opaque black.
void flood(Image& image, int column, int row, Color color) {
  // A stack of its own instead of recursion, so a large area cannot exhaust the call stack.
  std::vector<std::pair<int, int>> open{{column, row}};
  while (!open.empty()) {
    const auto [x, y] = open.back();
    open.pop_back();
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
    // Skipping pixels that already have the colour is what ends the loop. Grey specks are painted
    // over, since only opaque black stops the fill.
    if (image.at(x, y) == kBlack || image.at(x, y) == color) continue;
    image.at(x, y) = color;
    open.insert(open.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
  }
}

Image labelledPlainly(Image image) {
  int areas = 0;
  // The order of the starts decides which area gets which number: rows from the bottom up, columns
  // from the left. The top row and the left column start no area, though a fill from elsewhere may
  // run into them.
  for (int row = image.height() - 1; row >= 1; --row)
    for (int column = 1; column < image.width(); ++column)
      if (image.at(column, row).a == 0) flood(image, column, row, *Pattern::schemeColor(areas++));
  return image;
}

class PatternTest : public PaintTest, public PatternLoadDelegate {
 protected:
  void loadPercent(Pattern*, float percent) override { percents_.push_back(percent); }
  void loadEnded(Pattern* pattern) override { results_.push_back(pattern->getPatternImage()); }

  // Lines and specks, dense enough for many areas and for channels one pixel wide.
  std::string randomLineArt(unsigned seed, Size size) {
    std::mt19937 random(seed);
    const unsigned speckPercent = 5 + seed * 7 % 45, slope = 1 + random() % 3, gap = 7 + random() % 20;
    return picture(format("art%u.png", seed), size, [&](unsigned column, unsigned row) {
      if ((column + row * slope) % gap == 0 || random() % 100 < speckPercent) return kBlack;
      return random() % 50 == 0 ? Color{128, 128, 128} : kTransparent;
    });
  }

  void awaitResults(size_t count) {
    while (results_.size() < count) {
      std::this_thread::yield();
      runFrames();
    }
  }

  std::vector<float> percents_;
  std::vector<Image> results_;
};

TEST(PatternSchemeTest, CountsThroughRedThenGreenThenBlue) {
  // A channel has 49 steps, 10 to 250 by fives, which makes 49 * 49 * 49 = 117,649 colours. Number
  // 50 is 1 + 1 * 49, one step of red and one of green; 2401 is 49 * 49, one step of blue.
  EXPECT_EQ(Pattern::schemeColor(0), (Color{10, 10, 10}));
  EXPECT_EQ(Pattern::schemeColor(50), (Color{15, 15, 10}));
  EXPECT_EQ(Pattern::schemeColor(2401), (Color{10, 10, 15}));
  EXPECT_EQ(Pattern::schemeColor(117'648), (Color{250, 250, 250}));
  EXPECT_EQ(Pattern::schemeColor(117'649), std::nullopt);
}

TEST_F(PatternTest, LabellingAgreesWithAPlainFloodFill) {
  for (unsigned seed = 0; seed < 20; ++seed) {
    Pattern* pattern = Pattern::create(randomLineArt(seed, {61, 47}));
    const Image expected = labelledPlainly(pattern->getPatternImage());
    pattern->fillPattern();
    EXPECT_TRUE(pattern->getPatternImage().pixels() == expected.pixels()) << "seed " << seed;
  }
}

TEST_F(PatternTest, FillsFollowANarrowChannelAndStopAtOutlinesWithinTheTolerance) {
  // An upright channel one pixel wide, barred halfway up by a faint outline.
  const std::string channel = picture("channel.png", {5, 21}, [](int column, int row) {
    return column != 2 ? kBlack : kBlack.withAlpha(row == 10 ? 200 : 0);
  });
  // The bar's alpha of 200 is 55 short of opaque: a tolerance of 54 lets red through to the top,
  // while 55 makes the bar an outline.
  for (const auto& [tolerance, atTop] : {std::pair{54, kRed}, {55, kTransparent}}) {
    BoundaryFillNode* node = put(BoundaryFillNode::create(channel), {100, 100});
    node->setBoundaryTolerance(tolerance);
    node->fill(kRed, {102.5f, 100.5f});
    node->fill(kBlue, {102.5f, 121.5f});
    EXPECT_EQ(node->getPixelColor(2, 11), kRed);
    EXPECT_EQ(node->getPixelColor(2, 0), atTop);
    node->updateImage();
    EXPECT_EQ(pixelAt({102.5f, 105.5f}), kRed);
  }
}

TEST(FillBufferTest, TheEightNeighbourFillCrossesCornersAndCopesWithALargeArea) {
  constexpr int kSide = 700;
  FillBuffer buffer;
  buffer.setDrawing(Image(kSide, kSide));
  for (int i = 0; i < kSide; ++i) {
    buffer.setPixelColor(i, i, kBlack);
    buffer.setPixelColor(i, kSide - 2, kBlack);
  }
  // Starts above the black diagonal. Column 0, row 5 lies below it and is reached only by slipping
  // between diagonal pixels, while the unbroken black row 698 still shields the last row.
  buffer.boundarySeedFill(5, 0, kRed, kBlack);
  EXPECT_EQ(buffer.getPixelColor(0, 5), kRed);
  EXPECT_EQ(buffer.getPixelColor(5, 5), kBlack);
  EXPECT_EQ(buffer.getPixelColor(0, kSide - 1), kTransparent);
}

TEST_F(PatternTest, RunningOutOfColoursEndsTheLabellingWithALogLine) {
  const auto checkers = [](int column, int row) { return (column + row) % 2 ? kBlack : kTransparent; };
  // Transparent pixels touch only at corners, so each is an area of its own: 125,000 of them for
  // 117,649 colours. Labelling runs from the bottom up, which leaves row 1 among those without a
  // colour.
  Pattern* pattern = Pattern::create(picture("checkers.png", {500, 500}, checkers));
  pattern->fillPattern();
  EXPECT_EQ(timesLogged("pre fill number 117649"), 1);
  EXPECT_EQ(takeFailures().size(), 1u);
  EXPECT_EQ(pattern->getPixelColor(1, 1).a, 0);
}

TEST_F(PatternTest, ABadDrawingGivesNullAndOneWithoutAlphaIsOpaque) {
  EXPECT_EQ(Pattern::create(writeFile("garbage.png", "not a picture")), nullptr);
  EXPECT_EQ(takeFailures().size(), 1u);

  ASSERT_TRUE(Pattern::create(mapPicture())->savePattern(scratchFolder() + "rgb.png"));
  EXPECT_EQ(Pattern::create("rgb.png")->getPixelColor(99, 79), mapPixel(99, 79));
}

TEST_F(PatternTest, TheWorkerReportsProgressAndChangesTheBufferOnlyByHandingBack) {
  Pattern* pattern = put(Pattern::create(randomLineArt(1, {300, 300})));
  const Image drawing = pattern->getPatternImage();
  pattern->setDelegate(this);
  pattern->fillPatternAsync();
  while (results_.empty()) {
    ASSERT_TRUE(pattern->getPatternImage().pixels() == drawing.pixels());
    runFrames();
  }
  runFrames();
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_TRUE(results_[0].pixels() == labelledPlainly(drawing).pixels());
  EXPECT_TRUE(std::ranges::is_sorted(percents_));
  EXPECT_GT(percents_.back(), 0.99f);
}

TEST_F(PatternTest, APatternLivesUntilItsWorkersHaveHandedBack) {
  const WeakPtr<Pattern> pattern = Pattern::create(randomLineArt(2, {300, 300}));
  pattern->setDelegate(this);
  pattern->fillPatternAsync();
  pattern->fillPatternAsync();
  // From here the test holds only a weak pointer, so the pattern lives on through its two
  // labellings alone.
  takeFrameObjects();
  EXPECT_TRUE(pattern);
  awaitResults(2);
  EXPECT_FALSE(pattern);
}

// What is tested is the exit code of this test's process.
TEST_F(PatternTest, TheProcessCanExitDuringALabelling) {
  Pattern* pattern = Pattern::create(writePicture("blank.png", {1000, 1000}, kTransparent));
  // Nothing waits for these, so labellings of a million pixels each can still be running when the
  // process ends.
  for (int i = 0; i < 8; ++i) pattern->fillPatternAsync();
}

}  // namespace
}  // namespace game
