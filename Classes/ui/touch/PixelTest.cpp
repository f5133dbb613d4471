/*
 * Loads a picture and decides by the alpha of a single pixel whether a touch hits it.
 */
#include "Classes/ui/touch/PixelTest.h"

namespace game {

bool PixelTest::load(const std::string& path) {
  image_ = Image::load(path).value_or(Image());
  return !image_.pixels().empty();
}

bool PixelTest::hits(Vec2 point) const {
  // Image rows count from the top: in a picture 100 high, y 30 falls in row 70.
  const int column = static_cast<int>(point.x), row = static_cast<int>(image_.height() - point.y);
  const bool inPicture = column >= 0 && column < image_.width() && row >= 0 && row < image_.height();
  return inPicture && image_.at(column, row).a >= leastAlpha_;
}

}  // namespace game
