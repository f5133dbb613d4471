/*
 * Renders a text once, at creation, into a white texture that the sprite code then draws and
 * tints. typeset() reads the font, has SDL_ttf draw onto a surface, and passes a copy of the
 * pixels to setTexture(), which also sets the size.
 */
#include "engine/ui/Label.h"

#include <SDL_ttf.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

// The font library, for as long as a text is being set.
struct Typesetter {
  const bool ready = TTF_Init() == 0;
  ~Typesetter() {
    if (ready) TTF_Quit();
  }
};

Image toImage(const SDL_Surface& surface) {
  Image image(surface.w, surface.h);
  // Surface rows may be padded, so the source advances by its pitch while the image is tightly
  // packed.
  SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                    image.pixels().data(), surface.w * static_cast<int>(sizeof(Color)));
  return image;
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontPath, int fontSize, int wrapWidth) {
  return createWith<Label>([&](Label& label) {
    label.text_ = text;
    return label.typeset(fontPath, fontSize, wrapWidth);
  });
}

bool Label::typeset(const std::string& fontPath, int fontSize, int wrapWidth) {
  const auto bytes = files().read(fontPath);
  if (!bytes) return false;
  const auto fail = [&] {
    logBadAsset(fontPath, TTF_GetError());
    return false;
  };

  // Declared before the font so that it is destroyed after it: fonts must be closed before
  // TTF_Quit().
  const Typesetter typesetter;
  // The font goes on reading from `bytes`, which must therefore outlive it.
  const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
      TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), SDL_TRUE, fontSize),
      TTF_CloseFont);
  if (!font) return fail();
  // SDL_ttf reports an error for text without width, so an empty label succeeds without a texture.
  if (text_.empty()) return true;

  if (wrapWidth > 0) TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderUTF8_Blended_Wrapped(font.get(), text_.c_str(), {255, 255, 255, 255}, wrapWidth), SDL_FreeSurface);
  if (!surface) return fail();
  setTexture(makeRef<Texture>(toImage(*surface)));
  return true;
}

}  // namespace engine
