#pragma once

#include <string>

#include "Classes/util/Prelude.h"
#include "engine/render/Image.h"

namespace game {

// Tells the solid parts of a picture from those that a touch passes through.
class PixelTest {
 public:
  explicit PixelTest(uint8_t leastAlpha) : leastAlpha_(leastAlpha) {}

  // After a failure every point misses.
  bool load(const std::string& path);
  // `point` is measured from the picture's lower left corner.
  bool hits(Vec2 point) const;

 private:
  uint8_t leastAlpha_;
  Image image_;
};

}  // namespace game
