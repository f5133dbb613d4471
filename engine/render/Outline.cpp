#include "engine/render/Outline.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine {
namespace {

// Filtering spreads a pixel this far.
constexpr float kBleed = 1;
// A cut adds a triangle, which costs as much as filling a few hundred pixels.
constexpr float kShortestCut = 24;

// The first and last visible pixel of every row, as boxes; all else lies between them.
std::vector<Rect> visibleRuns(const Image& image) {
  std::vector<Rect> runs;
  for (int row = 0; row < image.height(); ++row) {
    int first = 0, end = image.width();
    while (first < end && image.at(first, row).a == 0) ++first;
    while (first < end && image.at(end - 1, row).a == 0) --end;
    if (first < end) runs.push_back(Rect::between(Vec2(first, row) - kBleed, Vec2(end, row + 1) + kBleed));
  }
  return runs;
}

std::array<Vec2, 4> cornerArray(const Rect& rect) {
  return {rect.origin, Vec2(rect.maxX(), rect.minY()), rect.farCorner(), Vec2(rect.minX(), rect.maxY())};
}

}  // namespace

std::vector<Vec2> cornersOf(const Rect& rect) {
  const auto corners = cornerArray(rect);
  return {corners.begin(), corners.end()};
}

std::vector<Vec2> traceOutline(const Image& image) {
  const std::vector<Rect> runs = visibleRuns(image);
  if (runs.empty()) return {};
  Rect box = runs.front();
  for (const Rect& run : runs) box = box.united(run);
  box = box.intersection({{0, 0}, image.size()});

  std::vector<Vec2> outline;
  const auto corners = cornerArray(box);
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 back = glm::normalize(corners[(i + 3) % 4] - corners[i]);
    const Vec2 onward = glm::normalize(corners[(i + 1) % 4] - corners[i]);
    float cut = std::numeric_limits<float>::max();
    for (const Rect& run : runs) cut = std::min(cut, glm::dot(cornerArray(run)[i] - corners[i], back + onward));
    if (cut < kShortestCut) {
      outline.push_back(corners[i]);
    } else {
      outline.push_back(corners[i] + back * cut);
      outline.push_back(corners[i] + onward * cut);
    }
  }
  return outline;
}

}  // namespace engine
