/*
 * Uploads pictures as premultiplied GL textures and keeps track of which part of them can be seen.
 * Each change to the GL texture first passes through bindForChange(), which draws the queued
 * triangles with the old content and leaves the texture bound for the calls that follow. Opacity
 * and outline are kept beside it on the CPU and lean to the careful side: after a change they may
 * claim less than is true, which costs only speed. Without an open device the handle stays 0, but
 * size and outline still work.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/Device.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

bool isOpaqueImage(const Image& image) {
  return std::ranges::all_of(image.pixels(), [](Color pixel) { return pixel.a == 255; });
}

std::vector<Color> premultipliedPixels(const Image& image) {
  std::vector<Color> pixels = image.pixels();
  for (Color& pixel : pixels)
    if (pixel.a != 255) pixel = pixel.a == 0 ? kTransparent : pixel.premultiplied();
  return pixels;
}

}  // namespace

Texture::Texture(const Image& image, std::string path)
    : width_(image.width()),
      height_(image.height()),
      path_(std::move(path)),
      opaque_(isOpaqueImage(image)),
      outline_(traceOutline(image)) {
  // Opaque pixels are the same when premultiplied, so they go up without a copy.
  upload(opaque_ ? image.pixels().data() : premultipliedPixels(image).data());
}

// The outline stays empty until noteDrawn() reports the first drawing.
Texture::Texture(int width, int height) : width_(width), height_(height) {
  upload(Image(width, height).pixels().data());
}

Texture::~Texture() {
  if (device::isOpen()) glDeleteTextures(1, &handle_);
}

void Texture::upload(const void* pixels) {
  if (!device::isOpen()) return;
  glGenTextures(1, &handle_);
  bindForChange();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // GL's default filter expects mipmaps, without which the texture would count as incomplete and
  // sample as black.
  setFilter(Filter::Linear);
  setRepeating(false);
}

void Texture::bindForChange() {
  renderer().flush();
  // Program::use() may have left another unit active, and binding there would disturb that one.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, handle_);
}

void Texture::update(int column, int row, const Image& block) {
  Image premultiplied = block;
  premultiplied.pixels() = premultipliedPixels(block);
  updateRaw(column, row, premultiplied);
}

void Texture::updateRaw(int column, int row, const Image& block) {
  bindForChange();
  glTexSubImage2D(GL_TEXTURE_2D, 0, column, row, block.width(), block.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  block.pixels().data());
  // Can only turn from true to false: an opaque block does not make the texture opaque again, even
  // if it covers it all.
  opaque_ = opaque_ && isOpaqueImage(block);
  outline_ = cornersOf({{0, 0}, size()});
}

void Texture::noteDrawn(const Rect& area) {
  constexpr float kBleed = 4;  // filtering spreads a pixel, the more so when the texture is drawn small
  // An area from 10.5 to 20.2 becomes 6 to 25. The box then grows to hold the old outline, since
  // earlier drawing is still there, and is cut to the texture.
  Rect box = Rect::between(glm::floor(area.origin) - kBleed, glm::ceil(area.farCorner()) + kBleed);
  for (const Vec2 corner : outline_) box = box.united({corner, Size()});
  outline_ = cornersOf(box.intersection({{0, 0}, size()}));
}

void Texture::setFilter(Filter filter) {
  bindForChange();
  for (const GLenum direction : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, direction, filter == Filter::Linear ? GL_LINEAR : GL_NEAREST);
  usesMipmaps_ = false;
}

void Texture::setRepeating(bool repeating) {
  bindForChange();
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::generateMipmaps() {
  // Leaves the texture bound for the two GL calls below. It also resets usesMipmaps_, so that is
  // set last.
  setFilter(Filter::Linear);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  usesMipmaps_ = true;
}

}  // namespace engine
