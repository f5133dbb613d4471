// `labelling_N` labels a line drawing of N x N pixels: a grid of equal cells crossed by diagonals, so a larger drawing
// has more areas of the same size. The time per megapixel stays flat where the labelling is linear in the pixel count.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "Classes/depends/component/scribble/Pattern.h"
#include "bench/Bench.h"
#include "engine/core/Log.h"

namespace game {
namespace {

constexpr int kSides[] = {256, 512, 1024, 2048};
constexpr int kCell = 32;
constexpr int kRuns = 7;

Image lineArt(int side) {
  Image drawing(side, side);
  for (int row = 0; row < side; ++row)
    for (int column = 0; column < side; ++column)
      if (row % kCell == 0 || column % kCell == 0 || row % kCell == column % kCell) drawing.at(column, row) = kBlack;
  return drawing;
}

double millisecondsToLabel(const std::string& path) {
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    const RefPtr<Pattern> pattern = Pattern::create(path);
    if (!pattern) return 0;
    const auto start = std::chrono::steady_clock::now();
    pattern->fillPattern();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace

void measureLabelling() {
  for (const int side : kSides) {
    const std::string path =
        std::filesystem::temp_directory_path() / engine::format("poolparty-labelling-%d.png", side);
    if (!lineArt(side).save(path, Image::Format::Png)) return;
    const double milliseconds = millisecondsToLabel(path);
    std::filesystem::remove(path);
    if (milliseconds == 0) return;
    std::printf("labelling_%d %.1f ms/megapixel\n", side, milliseconds / (side * side / 1e6));
  }
}

}  // namespace game
