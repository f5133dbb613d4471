/*
 * Holds the shader sources, put together from shared pieces of text. The vertex shader finds where
 * each corner of a dab lies in the target, and the three brush shaders use that to look up paint
 * and mask, discard what the brush or mask excludes, and weigh the rest. The last shader works
 * without a brush and colours whole regions through lookup tables. The pieces must be joined in
 * order, since later ones use names that earlier ones declare. Output colours are premultiplied,
 * as the blend modes in Scribble expect.
 */
#include "Classes/depends/component/scribble/ScribbleShaders.h"

namespace game {
namespace {

// Straight colours go through premultiplied before they are written: red at half alpha, (1, 0, 0,
// 0.5), becomes (0.5, 0, 0, 0.5).
constexpr char kSpriteInputs[] = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

vec4 premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
)";

// The vertex shader writes these and the brush shaders read them, so both sides must share one
// declaration. v_targetPoint is in points and not a fraction, so that a mask of another size than
// the target can divide it by its own size.
constexpr char kDabInputs[] = R"(
varying vec2 v_targetPoint;
varying vec2 v_targetCoord;
varying float v_leastCoverage;
varying float v_solid;
varying float v_wipeAlpha;
)";

// Without anti-aliasing v_leastCoverage is 1, so a brush pixel that passes the threshold paints in
// full, whatever its alpha. With it the least is 0, and a brush alpha of 0.3 gives a coverage of
// 0.3.
constexpr char kBrush[] = R"(
uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform float f_alpha_value_brush;

float brushAlpha() { return texture2D(s_texture_brush, v_texCoord).a; }

float coverage(float brush) { return max(brush, v_leastCoverage); }
)";

// Has to follow kBrush, which declares s_texture_target. Only the plain colour is multiplied by
// its alpha, because the texture's colours already are.
constexpr char kPictureOrColor[] = R"(
uniform vec4 v_color_target;
uniform int v_taret_type_color;

vec4 paintColor(vec2 targetCoord) {
  return v_taret_type_color == 0 ? texture2D(s_texture_target, targetCoord) : premultiplied(v_color_target);
}
)";

}  // namespace

// Whatever can be worked out per corner is: per fragment, a software rasteriser loses a third of its speed to it.
const std::string ScribbleShader_vert = std::string(kSpriteInputs) + kDabInputs + R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
uniform vec2 v_texSize_brush;
uniform vec2 v_texSize_target;
uniform vec2 v_texCoord_target;
uniform vec2 v_paint_position;
uniform int anti_aliasing_brush;
uniform int v_solid_brush;
uniform float v_solid_rate;

void main() {
  // In points from the target's top left corner. It is measured from one known dab, not from the dab being drawn, so
  // all dabs of a stroke share their uniforms and can be drawn together.
  v_targetPoint = v_texCoord_target + v_texSize_brush / 2.0 + (a_position - v_paint_position) * vec2(1.0, -1.0);
  v_targetCoord = v_targetPoint / v_texSize_target;
  v_leastCoverage = anti_aliasing_brush == 1 ? 0.0 : 1.0;
  v_solid = v_solid_brush != 0 ? 1.0 : 0.0;
  v_wipeAlpha = (1.0 - v_solid) * (1.0 - v_solid_rate);
  v_texCoord = a_texCoord;
  v_fragmentColor = a_color;
  gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
}
)";

// A solid dab has v_wipeAlpha 0 and gives the target's colour times the coverage. One that is not
// solid loses the first term and leaves black with alpha 1 - rate. The two thresholds differ at
// equality: at 0, a fully transparent brush pixel is discarded, but a fully transparent target
// pixel is not.
const std::string ScribbleShader_frag = std::string(kSpriteInputs) + kDabInputs + kBrush + R"(
uniform float f_alpha_value_target;

void main() {
  float brush = brushAlpha();
  vec4 target = texture2D(s_texture_target, v_targetCoord);
  if (brush <= f_alpha_value_brush || target.a < f_alpha_value_target) discard;
  gl_FragColor = v_fragmentColor * target * (coverage(brush) * v_solid) + vec4(0.0, 0.0, 0.0, v_wipeAlpha);
}
)";

// Paints only where the pattern shows the chosen colour. The pattern's pixels are premultiplied,
// so the chosen colour is scaled by the pixel's alpha before comparing: (200, 100, 0) matches a
// half transparent pixel stored as (100, 50, 0). Each channel may differ by the tolerance, at
// least one step of 255, which still tells apart labels that are 5 steps apart. Multiplying by
// pattern.a softens the paint along a region's smooth edge. Beyond the target's border the clamp
// carries on its edge pixels.
const std::string ScribblePatternShader_frag = std::string(kSpriteInputs) + kDabInputs + kBrush + kPictureOrColor + R"(
uniform sampler2D s_texture_pattern;
uniform vec2 v_texSize_pattern;
uniform vec4 v_pattern_color;
uniform float f_tolerance;

// Keeps a difference of exactly the tolerance inside it, whichever way the bytes were rounded to floats.
const float kRoundingSlack = 0.01 / 255.0;

bool isInRegion(vec4 pattern) {
  float tolerance = max(1.0 / 255.0, f_tolerance) + kRoundingSlack;
  vec3 difference = abs(pattern.rgb - v_pattern_color.rgb * pattern.a);
  return pattern.a > 0.0 && all(lessThanEqual(difference, vec3(tolerance)));
}

void main() {
  float brush = brushAlpha();
  vec4 pattern = texture2D(s_texture_pattern, v_targetPoint / v_texSize_pattern);
  vec4 color = paintColor(clamp(v_targetCoord, 0.0, 1.0));
  if (brush <= f_alpha_value_brush || !isInRegion(pattern)) discard;
  gl_FragColor = color * coverage(brush) * pattern.a * v_fragmentColor;
}
)";

// The shape is a yes or no mask: any alpha above 0 lets the paint through, and its amount does not
// weaken it, unlike in the pattern shader. For a solid brush fade is 1 and changes nothing.
const std::string ScribbleShapeShader_frag = std::string(kSpriteInputs) + kDabInputs + kBrush + kPictureOrColor + R"(
uniform sampler2D s_texture_shape;
uniform vec2 v_texSize_shape;

void main() {
  float brush = brushAlpha();
  float shape = texture2D(s_texture_shape, v_targetPoint / v_texSize_shape).a;
  vec4 color = paintColor(v_targetCoord);
  if (brush <= f_alpha_value_brush || shape == 0.0) discard;
  float fade = mix(length(v_texCoord) / 2.0, 1.0, v_solid);
  gl_FragColor = color * coverage(brush) * v_fragmentColor * fade;
}
)";

// Colours each region from tables indexed by the red and green of its code, so codes that differ
// only in blue share an entry. A code of 10 is read as 10 / 255, which lands on column 10 of a
// table 256 wide, inside the block of 8 to 12 that RegionLookup fills. Bounds hold the start in
// red and blue and the end in green and alpha, as fractions of the shape's size. With a start at x
// = 10, an end at x = 110 and the horizontal model, a fragment at x = 60 gets 50 * 100 / 10000 =
// 0.5, an even mix.
const std::string Coloring_frag = std::string(kSpriteInputs) + R"(
uniform sampler2D s_texture_shape;
uniform vec2 v_texture_shape_size;
uniform sampler2D s_texture_shape_bounds;
uniform sampler2D s_texture_color;
uniform sampler2D s_texture_color_end;
uniform sampler2D s_texture_color_model;

const vec2 kColorModelPlat = vec2(0.0, 0.0);
const vec2 kColorModelSmoothH = vec2(1.0, 0.0);
const vec2 kColorModelSmoothV = vec2(0.0, 1.0);
const vec2 kColorModelSmoothP = vec2(1.0, 1.0);

// How far along its region's gradient this fragment lies, from 0 to 1: its projection on the gradient's axis.
float gradientPosition(vec2 model, vec4 bounds) {
  vec2 start = bounds.rb * v_texture_shape_size;
  vec2 axis = bounds.ga * v_texture_shape_size - start;
  if (model == kColorModelSmoothH) axis.y = 0.0;
  if (model == kColorModelSmoothV) axis.x = 0.0;
  float squaredLength = dot(axis, axis);
  // A region one pixel across has no room for a gradient.
  if (squaredLength == 0.0) return 0.0;
  return clamp(dot(v_texCoord * v_texture_shape_size - start, axis) / squaredLength, 0.0, 1.0);
}

void main() {
  vec2 code = texture2D(s_texture_shape, v_texCoord).rg;
  vec4 color = texture2D(s_texture_color, code);
  vec4 end = texture2D(s_texture_color_end, code);
  vec2 model = texture2D(s_texture_color_model, code).rg;
  vec4 bounds = texture2D(s_texture_shape_bounds, code);
  if (model != kColorModelPlat && end != color) {
    color = vec4(mix(color.rgb, end.rgb, gradientPosition(model, bounds)), 1.0);
  }
  // A region without colour keeps what a brush has painted there.
  if (color.a == 0.0) discard;
  gl_FragColor = premultiplied(color) * v_fragmentColor;
}
)";

}  // namespace game
