/*
 * Converts pictures between PNG or JPEG bytes and RGBA pixels in memory. Loading reads an asset,
 * checks that its bytes are complete, and only then lets SDL_image decode them into a surface that
 * is copied row by row. Saving runs the other way: the pixels are lent to a surface and encoded
 * into a string, which is written to disk only once encoding has succeeded.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Device.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr int kJpegQuality = 92;
constexpr std::string_view kJpegStart = "\xFF\xD8", kJpegScanStart = "\xFF\xDA", kJpegEnd = "\xFF\xD9";
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1A\n", kPngEnd = "IEND";
constexpr size_t kPngChunkFrame = 12;  // length, type and checksum around a chunk's data

// The decoder fills in what a truncated JPEG lacks and reports success.
bool isWholeJpeg(std::string_view bytes) {
  // The end marker must follow the last scan start, because an embedded thumbnail brings an end
  // marker of its own. With no scan at all, rfind gives the largest value and the comparison
  // fails.
  const size_t end = bytes.rfind(kJpegEnd);
  return bytes.starts_with(kJpegStart) && end != bytes.npos && end > bytes.rfind(kJpegScanStart);
}

// The decoder reads a picture that ends inside a chunk for ever, so every chunk must be there, up to the last.
bool isWholePng(std::string_view bytes) {
  if (!bytes.starts_with(kPngStart)) return false;
  for (size_t at = kPngStart.size(); bytes.size() - at >= kPngChunkFrame;) {
    // The step through uint8_t matters where char is signed: a byte of 0x80 or more would
    // otherwise spread its sign over the whole length.
    const auto byte = [&](size_t offset) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + offset])); };
    const uint32_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    // Subtracting from what remains, rather than adding to the length, cannot overflow, and it
    // keeps the position within the bytes.
    if (length > bytes.size() - at - kPngChunkFrame) return false;
    if (bytes.substr(at + 4, 4) == kPngEnd) return true;
    // A first chunk with 13 bytes of data moves the position from 8 to 33.
    at += kPngChunkFrame + length;
  }
  return false;
}

// Left to themselves, the decoders set up their libraries on first use without a lock.
void prepareCodecs() { [[maybe_unused]] static const int prepared = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

// A stream that appends to `bytes`. The encoders do not notice a full disk, so they are never given a file.
SDL_RWops appendingTo(std::string& bytes) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return stream;
}

}  // namespace

// The surface borrows the image's pixels, so it must not outlive the image or be drawn into.
Surface viewAsSurface(const Image& image) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels().data()), image.width(),
                                                    image.height(), 32, image.width() * sizeof(Color),
                                                    SDL_PIXELFORMAT_RGBA32));
}

std::optional<Image> imageFromSurface(SDL_Surface* surface) {
  // Null is accepted because a failed decode hands one over. Sides outside 1 to 4096 pixels are
  // refused before memory is taken for the copy.
  if (!surface || !device::canHold(Size(surface->w, surface->h))) return std::nullopt;
  Surface converted;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!(surface = converted.get())) return std::nullopt;
  }
  Image image(surface->w, surface->h);
  // Rows are copied one at a time because a surface may pad them: its pitch can be larger than the
  // width in bytes.
  for (int row = 0; row < surface->h; ++row)
    std::memcpy(&image.at(0, row), static_cast<char*>(surface->pixels) + row * surface->pitch,
                surface->w * sizeof(Color));
  return image;
}

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::load(const std::string& path) {
  const auto bytes = files().read(path);
  if (!bytes) return std::nullopt;
  auto image = decode(*bytes);
  if (!image) logBadAsset(path, "not a whole PNG or JPEG picture of a usable size");
  return image;
}

std::optional<Image> Image::decode(std::string_view bytes) {
  // This check must come before the decoder, which cannot be relied on to stop or fail on a
  // truncated picture.
  if (!isWholePng(bytes) && !isWholeJpeg(bytes)) return std::nullopt;
  prepareCodecs();
  // SDL_TRUE has the loader close the stream. The temporary surface lives until the statement
  // ends, long enough to be copied.
  return imageFromSurface(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), SDL_TRUE)).get());
}

std::optional<std::string> Image::encode(Format format) const {
  if (pixels_.empty()) return std::nullopt;
  prepareCodecs();
  Surface surface = viewAsSurface(*this);
  // Both opaque formats lose their alpha here without blending, so a transparent pixel shows
  // whatever colour it stores.
  if (surface && format != Format::Png)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!surface) return std::nullopt;

  std::string bytes;
  SDL_RWops stream = appendingTo(bytes);
  // The stream is a local without a close function, so the encoders are told not to close it.
  const int status = format == Format::Jpeg ? IMG_SaveJPG_RW(surface.get(), &stream, SDL_FALSE, kJpegQuality)
                                            : IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE);
  return status == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

bool Image::save(const std::string& path, Format format) const {
  const auto bytes = encode(format);
  return bytes && writeFileAtomically(path, *bytes);
}

Color Image::colorAt(Vec2 point) const {
  // Tested before the conversion to int, which would round -0.5 to 0 and take it for a point
  // inside.
  const bool inside = point.x >= 0 && point.x < width_ && point.y >= 0 && point.y < height_;
  // Rows count from the top and points from the bottom: in a picture 10 high, y = 0.5 reads row 9
  // and y = 9.7 reads row 0.
  return inside ? at(static_cast<int>(point.x), height_ - 1 - static_cast<int>(point.y)) : kTransparent;
}

}  // namespace engine
