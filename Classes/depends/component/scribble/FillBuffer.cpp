/*
 * Converts points to pixels and floods areas with an explicit stack, so a large area cannot
 * exhaust the call stack. ScanLineSeedFill fills a whole run, then seeds the rows above and below
 * it; boundarySeedFill spreads pixel by pixel in eight directions. Both take a pixel that already
 * has the fill colour as done.
 */
#include "Classes/depends/component/scribble/FillBuffer.h"

#include <algorithm>
#include <cstdlib>

namespace game {

FillBuffer::Point FillBuffer::pixelUnder(Vec2 point) const {
  const Vec2 extent = getSize().extent();
  // The clamp lets a point that is very far away fit an int.
  const Vec2 pixel = glm::clamp(glm::floor(Vec2(point.x, extent.y - point.y)), Vec2(-1), extent);
  return {static_cast<int>(pixel.x), static_cast<int>(pixel.y)};
}

// Red, green and blue must match exactly; the tolerance is for alpha. With tolerance 10 and a
// boundary alpha of 255, alpha 245 still stops a fill and 244 does not.
bool FillBuffer::checkBounds(Color color, Color boundary) const {
  return color.r != boundary.r || color.g != boundary.g || color.b != boundary.b ||
         std::abs(color.a - boundary.a) > boundaryTolerance_;
}

bool FillBuffer::IsPixelValid(int x, int y, Color fill, Color boundary) const {
  return isFillable(x, y, boundary) && getPixelColor(x, y) != fill;
}

void FillBuffer::ScanLineSeedFill(int x, int y, Color fill, Color boundary) {
  Seeds seeds;
  const auto fillRun = [&](Point seed) {
    // The count to the right includes the seed, hence the -1. For a seed at 5 with 5 to 7 and 3 to
    // 4 fillable, xRight is 5 + 3 - 1 = 7 and xLeft is 5 - 2 = 3.
    const int xRight = seed.x + fillLineRight(seed.x, seed.y, fill, boundary) - 1;
    const int xLeft = seed.x - fillLineLeft(seed.x - 1, seed.y, fill, boundary);
    SearchLineNewSeed(seeds, xLeft, xRight, seed.y - 1, fill, boundary);
    SearchLineNewSeed(seeds, xLeft, xRight, seed.y + 1, fill, boundary);
  };

  fillRun({x, y});
  while (!seeds.empty()) {
    const Point seed = seeds.top();
    seeds.pop();
    // A run can be found from many sides before its turn comes. Filling it only once keeps the cost linear.
    if (getPixelColor(seed.x, seed.y) != fill) fillRun(seed);
  }
}

void FillBuffer::boundarySeedFill(int x, int y, Color fill, Color boundary) {
  Seeds seeds;
  const auto reach = [&](Point pixel) {
    if (!IsPixelValid(pixel.x, pixel.y, fill, boundary)) return;
    // Colouring before pushing makes the pixel invalid for its other neighbours, so it enters the
    // stack once.
    setPixelColor(pixel.x, pixel.y, fill);
    seeds.push(pixel);
  };

  reach({x, y});
  while (!seeds.empty()) {
    const Point seed = seeds.top();
    seeds.pop();
    for (const Point step : direction_8) reach({seed.x + step.x, seed.y + step.y});
  }
}

void FillBuffer::SearchLineNewSeed(Seeds& seeds, int xLeft, int xRight, int y, Color fill, Color boundary) const {
  // The step is at least 1, or a skip of 0 would loop forever on an outline pixel. Between 2 and 8
  // with an outline at 5, the seeds are 4 and 8.
  for (int x = xLeft; x <= xRight; x += std::max(1, SkipInvalidInLine())) {
    const int runStart = x;
    while (x <= xRight && IsPixelValid(x, y, fill, boundary)) ++x;
    if (x > runStart) seeds.push({x - 1, y});
  }
}

int FillBuffer::fillLine(int x, int y, int step, Color fill, Color boundary) {
  int count = 0;
  for (; isFillable(x, y, boundary); x += step, ++count) setPixelColor(x, y, fill);
  return count;
}

}  // namespace game
