#pragma once

#include <array>
#include <stack>
#include <vector>

#include "Classes/util/Prelude.h"
#include "engine/render/Image.h"

namespace game {

// The pixels of a line drawing, rows from the top, and the seed fills that stop at its outlines.
// It is a plain value that knows no node or texture, so a worker thread can fill a copy of its own.
class FillBuffer {
 public:
  struct Point {
    int x, y;
  };
  using Seeds = std::stack<Point, std::vector<Point>>;

  static constexpr Color kOutline = kBlack;
  static constexpr std::array<Point, 8> direction_8{
      {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

  const Image& getDrawing() const { return drawing_; }
  void setDrawing(Image drawing) { drawing_ = std::move(drawing); }
  Size getSize() const { return drawing_.size(); }
  // The pixel under a point that is measured from the lower left corner. It may lie outside the picture.
  Point pixelUnder(Vec2 point) const;

  // How far the alpha of an outline pixel may be from the boundary colour's.
  void setBoundaryTolerance(int tolerance) { boundaryTolerance_ = tolerance; }

  // Neither tests the bounds.
  Color getPixelColor(int x, int y) const { return drawing_.at(x, y); }
  void setPixelColor(int x, int y, Color color) { drawing_.at(x, y) = color; }

  // True inside the picture.
  bool checkBounds(int x, int y) const { return x >= 0 && x < drawing_.width() && y >= 0 && y < drawing_.height(); }
  // True for anything but a boundary pixel.
  bool checkBounds(Color color, Color boundary) const;
  bool checkBounds(int x, int y, Color boundary) const { return checkBounds(getPixelColor(x, y), boundary); }
  // True for a pixel that is still to be filled.
  bool IsPixelValid(int x, int y, Color fill, Color boundary) const;

  // Fills the area that is connected to (x, y) through pixel edges, a row's run at a time.
  void ScanLineSeedFill(int x, int y, Color fill, Color boundary);
  // Fills the area that is connected to (x, y) through pixel edges or corners.
  void boundarySeedFill(int x, int y, Color fill, Color boundary);

  // Both fill from x up to the next boundary and answer the number of pixels set.
  int fillLineRight(int x, int y, Color fill, Color boundary) { return fillLine(x, y, +1, fill, boundary); }
  int fillLineLeft(int x, int y, Color fill, Color boundary) { return fillLine(x, y, -1, fill, boundary); }
  // Pushes the rightmost pixel of each unfilled run between xLeft and xRight.
  void SearchLineNewSeed(Seeds& seeds, int xLeft, int xRight, int y, Color fill, Color boundary) const;
  // How far the seed search may jump over what cannot be filled. With 0 it goes pixel by pixel.
  static constexpr int SkipInvalidInLine() { return 0; }

 private:
  int fillLine(int x, int y, int step, Color fill, Color boundary);
  bool isFillable(int x, int y, Color boundary) const { return checkBounds(x, y) && checkBounds(x, y, boundary); }

  Image drawing_;
  int boundaryTolerance_ = 0;
};

}  // namespace game
