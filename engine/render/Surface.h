#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/render/Image.h"

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface on the image's own pixels, only to be read.
Surface viewAsSurface(const Image& image);
// Nothing when the surface is null or too large for a texture.
std::optional<Image> imageFromSurface(SDL_Surface* surface);

}  // namespace engine
