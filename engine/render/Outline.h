#pragma once

#include <vector>

#include "engine/render/Image.h"

namespace engine {

// A convex polygon in pixels from the image's upper left corner, outside which the image is transparent even when
// filtered: a box with its corners cut where that saves enough. Filling pixels is what a frame costs, and most
// pictures are round. Empty for an image that shows nothing.
std::vector<Vec2> traceOutline(const Image& image);

std::vector<Vec2> cornersOf(const Rect& rect);

}  // namespace engine
