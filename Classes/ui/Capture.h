#pragma once

#include <vector>

#include "Classes/util/Prelude.h"
#include "engine/scene/RenderTexture.h"

// The ways in which the helpers draw nodes into a picture. Each gives null when the size leaves no pixels.
namespace game {

// The part of the screen, of this size, that lies around its centre.
RenderTexture* captureMiddleOfScreen(const std::vector<Node*>& nodes, Size size);
// Each node is drawn at this scale around the picture's centre, and left as it was.
RenderTexture* captureCentered(const std::vector<Node*>& nodes, Size size, float scale);
// The scale at which the screen just covers a picture of this size.
float coveringScale(Size size);
// A picture that the scaled sprite fills. The sprite keeps the scale, and stays anchored and placed at (0, 0).
RenderTexture* captureScaled(Sprite& sprite, float scale);

// A new sprite that shows what was drawn the right way up.
Sprite* createUprightSprite(const RenderTexture& picture);

}  // namespace game
