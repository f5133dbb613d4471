#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// A picture in memory: straight RGBA, top row first. Usable on any thread.
class Image {
 public:
  enum class Format { Png, OpaquePng, Jpeg };

  Image() = default;
  Image(int width, int height, Color fill = kTransparent);

  // A PNG or JPEG asset. One without an alpha channel comes out opaque; a bad one is logged and gives nothing.
  static std::optional<Image> load(const std::string& path);
  static std::optional<Image> decode(std::string_view bytes);

  std::optional<std::string> encode(Format format) const;
  // Writes the whole file or, answering false, nothing.
  bool save(const std::string& path, Format format) const;

  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return Size(width_, height_); }
  Color& at(int column, int row) { return pixels_[static_cast<size_t>(row) * width_ + column]; }
  Color at(int column, int row) const { return pixels_[static_cast<size_t>(row) * width_ + column]; }
  // The pixel under a point measured from the lower left corner; transparent outside the picture.
  Color colorAt(Vec2 point) const;
  std::vector<Color>& pixels() { return pixels_; }
  const std::vector<Color>& pixels() const { return pixels_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace engine
