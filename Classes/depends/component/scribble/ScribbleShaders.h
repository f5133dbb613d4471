#pragma once

#include <string>

namespace game {

// Like every texture, what these shaders put out is premultiplied. Colours given as uniforms or in lookups are not.

// The vertex shader of the three brushes: it finds each corner's place in the target.
extern const std::string ScribbleShader_vert;
// Paints the target picture through the brush, or a fixed black for wiping.
extern const std::string ScribbleShader_frag;
// Paints only where the pattern has the chosen region colour.
extern const std::string ScribblePatternShader_frag;
// Paints only where the shape is not transparent.
extern const std::string ScribbleShapeShader_frag;
// Turns the region codes of a template into the flat colours and gradients stored in the lookups.
extern const std::string Coloring_frag;

}  // namespace game
