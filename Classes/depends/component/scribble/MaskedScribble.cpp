/*
 * Passes masks and targets to the brush program; the two painters differ in their shader and in
 * how they hand over the mask. Both setTarget overloads end in setPaintsColor, so whichever was
 * called last decides between picture and fixed colour.
 */
#include "Classes/depends/component/scribble/MaskedScribble.h"

#include "Classes/depends/component/scribble/ScribbleShaders.h"

namespace game {

void MaskedScribble::setTarget(Sprite* target) {
  Scribble::setTarget(target);
  setPaintsColor(false);
}

void MaskedScribble::setTarget(const glm::vec4& color) {
  program_.set("v_color_target", color);
  setPaintsColor(true);
}

// The choice is held twice, for hasPaint and for the shader, and the two must change together.
void MaskedScribble::setPaintsColor(bool paintsColor) {
  paintsColor_ = paintsColor;
  program_.set("v_taret_type_color", paintsColor ? 1 : 0);
}

void ScribblePattern::setBrushShader() { loadShader("kScribblePatternShaderName", ScribblePatternShader_frag); }

void ScribblePattern::setPattern(Sprite* pattern) {
  if (replacePicture(mask_, pattern)) setPatternTexture(pattern);
}

void ScribblePattern::setPatternTexture(const Sprite* pattern) {
  // Callers can come here directly with a sprite that has no picture, and its texture is
  // dereferenced next.
  if (!hasPicture(pattern)) return;
  // A mix of two regions' colours could be the colour of a third.
  pattern->getTexture()->setFilter(Texture::Filter::Nearest);
  pattern->getTexture()->setRepeating(false);
  program_.setPicture("s_texture_pattern", "v_texSize_pattern", pattern);
}

void ScribbleShape::setBrushShader() { loadShader("kScribbleShapeShaderName", ScribbleShapeShader_frag); }

void ScribbleShape::setShape(Sprite* shape) {
  if (replacePicture(mask_, shape)) setShapeTexture(shape);
}

void ScribbleShape::setShapeTexture(const Sprite* shape) {
  program_.setPicture("s_texture_shape", "v_texSize_shape", shape);
}

}  // namespace game
