#pragma once

#include "Classes/depends/component/scribble/ScribbleNode.h"
#include "engine/core/Log.h"
#include "tests/support/EngineTest.h"

namespace game {

inline constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// Pictures and probes for the painting tests. Columns and rows count from the top left, points from the bottom left.
class PaintTest : public EngineTest {
 protected:
  using BrushType = Scribble::BrushType;
  static constexpr Size kCanvas{100, 80};

  template <class Pixel>
  std::string picture(const std::string& name, Size size, Pixel pixel) {
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    for (int row = 0; row < image.height(); ++row)
      for (int column = 0; column < image.width(); ++column) image.at(column, row) = pixel(column, row);
    return writePicture(name, image);
  }

  // Each pixel tells where it is, so paint that is one pixel out of register shows.
  static Color mapPixel(int column, int row) { return {uint8_t(column * 2), uint8_t(row * 3), 77}; }
  std::string mapPicture() { return picture("map.png", kCanvas, mapPixel); }
  std::string squareBrush(float side) { return writePicture(format("brush%g.png", side), {side, side}, kWhite); }

  // A canvas on the stage whose points are the world's.
  template <class Canvas = ScribbleNode>
  Canvas* putCanvas() {
    return put(Canvas::create(kCanvas), kCanvas.center());
  }

  static Color paintAt(RenderTexture* canvas, Vec2 point) { return canvas->toImage().colorAt(point); }
  static Color paintAt(ScribbleNode* node, Vec2 point) { return paintAt(node->getCanvas(), point); }

  // The box around all paint, in the canvas's points.
  static Rect paintedArea(ScribbleNode* node) {
    const Image image = node->getCanvas()->toImage();
    std::optional<Rect> area;
    for (int row = 0; row < image.height(); ++row) {
      for (int column = 0; column < image.width(); ++column) {
        const Rect pixel(column, image.height() - 1 - row, 1, 1);
        if (image.at(column, row).a > 0) area = area.value_or(pixel).united(pixel);
      }
    }
    return area.value_or(Rect());
  }

  // Whether every painted pixel is that of the map, laid `shift` columns to the right and rows down.
  static ::testing::AssertionResult showsMap(ScribbleNode* node, glm::ivec2 shift = {0, 0}) {
    const Image image = node->getCanvas()->toImage();
    for (int row = 0; row < image.height(); ++row)
      for (int column = 0; column < image.width(); ++column)
        if (const Color paint = image.at(column, row); paint.a > 0)
          if (auto same = isNear(paint, mapPixel(column - shift.x, row - shift.y), 0); !same)
            return same << " at column " << column << ", row " << row;
    return ::testing::AssertionSuccess();
  }
};

}  // namespace game
