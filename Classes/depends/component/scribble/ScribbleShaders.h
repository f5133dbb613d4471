#pragma once

#include <string>

namespace game {

// Fragment shaders for the engine's sprite vertex shader. Like every texture, what they put out is premultiplied;
// colours given to them as uniforms or in lookups are not.

// Paints the target picture through the brush, or a fixed black for wiping.
extern const std::string ScribbleShader_frag;
// Paints only where the pattern has the chosen region colour.
extern const std::string ScribblePatternShader_frag;
// Paints only where the shape is not transparent.
extern const std::string ScribbleShapeShader_frag;
// Turns the region codes of a template into the flat colours and gradients stored in the lookups.
extern const std::string Coloring_frag;

}  // namespace game
