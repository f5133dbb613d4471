#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Image;

// A premultiplied picture on the graphics device, one pixel per point. Texture coordinate (0, 0) is its first row's
// start: the top left of an image, the bottom left of what was drawn into it.
class Texture : public Ref {
 public:
  enum class Filter { Nearest, Linear };
  static constexpr int kMostOutlineCorners = 8;

  explicit Texture(const Image& image, std::string path = "");
  // A transparent texture to draw into.
  Texture(int width, int height);
  ~Texture() override;

  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return Size(width_, height_); }
  // The path it was first asked for by; empty unless it came from a file.
  const std::string& path() const { return path_; }

  // Replaces a block of pixels, counted from the first row's start.
  void update(int column, int row, const Image& block);
  // The same without premultiplying, for bytes that a shader reads as data.
  void updateRaw(int column, int row, const Image& block);

  // Linear at first. Coordinates outside the texture are clamped unless it repeats.
  void setFilter(Filter filter);
  void setRepeating(bool repeating);
  // Builds mipmaps of the present content and uses them when the texture is drawn small.
  void generateMipmaps();
  bool usesMipmaps() const { return usesMipmaps_; }

  bool isOpaque() const { return opaque_; }
  // A convex polygon, in pixels from the first row's start, outside which all is transparent. Empty when all is.
  const std::vector<Vec2>& outline() const { return outline_; }
  // The renderer reports what it does to a texture that it draws into, whose outline then is the box around that.
  void noteDrawn(const Rect& area);
  void noteEmptied() { outline_.clear(); }
  unsigned handle() const { return handle_; }

 private:
  void upload(const void* pixels);
  void bindForChange();

  int width_, height_;
  std::string path_;
  bool opaque_ = false, usesMipmaps_ = false;
  std::vector<Vec2> outline_;
  unsigned handle_ = 0;
};

// A rectangle of a texture, in pixels from its first row's start.
struct SpriteFrame {
  RefPtr<Texture> texture;
  Rect rect;

  SpriteFrame() = default;
  explicit SpriteFrame(Texture* whole) : texture(whole), rect({0, 0}, whole ? whole->size() : Size()) {}
  SpriteFrame(Texture* source, const Rect& part) : texture(source), rect(part) {}
};

}  // namespace engine
