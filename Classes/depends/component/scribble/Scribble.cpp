/*
 * Paints by drawing the brush sprite into a canvas with a program that looks up the colour in the
 * target picture. World points become canvas points, the first of them fixes the uniforms that
 * line target and canvas up, and then all dabs are drawn between one begin and end. The setters
 * write straight to the program, so loadShader has to come first, and it sets the defaults again
 * for each new program.
 */
#include "Classes/depends/component/scribble/Scribble.h"

#include "Classes/depends/component/scribble/ScribbleShaders.h"
#include "Classes/depends/component/scribble/ScribbleUtil.h"
#include "engine/core/Log.h"

namespace game {
namespace {

constexpr float kDabsPerBrushWidth = 4;

}  // namespace

void Scribble::setBrushShader() { loadShader("kScribbleShaderName", ScribbleShader_frag); }

void Scribble::loadShader(const std::string& name, const std::string& fragmentShader) {
  // If the program cannot be built, the uniforms stay untouched. A new one starts without any,
  // which is why the brush and target pictures are handed over again too.
  if (!program_.load(name, ScribbleShader_vert, fragmentShader, brush_)) return;
  setBrushAlphaTestValue(0);
  setTargetAlphaTestValue(0);
  setTargetSolid(true, 1);
  setAntiAliasingBrush(antiAliasingBrush_);
  setBrushTexture();
  setTargetTexture(target_);
}

void Scribble::setBrushType(BrushType type) {
  switch (type) {
    // An anti-aliased dab has translucent edges. Replacing would punch them into older paint as
    // holes, so they are blended over it instead.
    case BrushType::Replace: return brush_->setBlend(antiAliasingBrush_ ? kBlendPremultiplied : kBlendReplace);
    case BrushType::Cover: return brush_->setBlend(kBlendPremultiplied);
    case BrushType::Deepen:
      // This mixes two premultiplied colours, alpha included, so the result is one too and gets no dark fringe.
      return brush_->setBlend({Blend::SourceAlpha, Blend::OneMinusSourceAlpha});
    // The dab's own colour counts for nothing here. With a rate of 0.25 a dab that is not solid
    // has alpha 0.75, so the canvas keeps 75% of its colour and alpha.
    case BrushType::Wipe: return brush_->setBlend({Blend::Zero, Blend::SourceAlpha});
  }
}

bool Scribble::replacePicture(RefPtr<Sprite>& held, Sprite* sprite) {
  // Textures are compared, not sprites: a second sprite with the same texture is not taken, and
  // the held one keeps its position.
  if (held && sprite && held->getTexture() == sprite->getTexture()) return false;
  held = sprite;
  return true;
}

void Scribble::setTarget(Sprite* target) {
  if (replacePicture(target_, target)) setTargetTexture(target);
}

void Scribble::setBrush(Texture* texture) {
  brush_->setTexture(texture);
  setBrushTexture();
}

void Scribble::setBrushTexture() { program_.setPicture("s_texture_brush", "v_texSize_brush", brush_); }

void Scribble::setTargetTexture(const Sprite* target) {
  program_.setPicture("s_texture_target", "v_texSize_target", target);
}

void Scribble::setAlphaTest(const char* uniform, float value) {
  verify(value >= 0 && value <= 1, "Apha value must in [0.0,1.0]");
  program_.set(uniform, value);
}

void Scribble::setTargetSolid(bool solid, float rate) {
  program_.set("v_solid_brush", solid ? 1 : 0);
  program_.set("v_solid_rate", rate);
}

void Scribble::setAntiAliasingBrush(bool on) {
  antiAliasingBrush_ = on;
  program_.set("anti_aliasing_brush", on ? 1 : 0);
}

void Scribble::setPaintPosition(Vec2 center) {
  const Sprite* target = getTarget();
  if (!target) return;
  const Vec2 fromTargetCenter = (center - target->getPosition()) * Vec2(1, -1);  // a picture's rows run downwards
  // This is the brush's top left corner in the target, in points from the target's top left. For a
  // 100 by 100 target centred at (50, 50) and a 20 by 20 brush at (60, 70), the offset is (10,
  // -20) and the corner (50, 20). The vertex shader adds half the brush size again, so both must
  // use the same unscaled size.
  const Vec2 brushCorner = target->getContentSize().center() + fromTargetCenter - brush_->getContentSize().center();
  program_.set("v_texCoord_target", brushCorner);
  program_.set("v_paint_position", center);
}

void Scribble::paint(RenderTexture* canvas, Vec2 from, Vec2 to) {
  // A brush 40 wide at scale 1 gives a dab every 10 units, so that neighbours overlap into a
  // closed line.
  const float spacing = brush_->getContentSize().width / kDabsPerBrushWidth * brush_->getScale();
  paint(canvas, ScribbleUtil::getInstance()->interpolate(from, to, spacing));
}

void Scribble::paint(RenderTexture* canvas, const std::vector<Vec2>& points) {
  if (!program_.isLoaded() || !hasPicture(brush_) || !hasPaint()) return;
  const Sprite* picture = canvas->getSprite();
  // The sprite that shows the canvas may be moved, turned or scaled; the inverse undoes all of it.
  // A dab counts as on the canvas when its centre is.
  const Transform toCanvas = inverted(picture->getNodeToWorldTransform());
  std::vector<Vec2> dabs;
  for (const Vec2& point : points)
    if (const Vec2 dab = transformPoint(toCanvas, point); picture->getLocalBounds().contains(dab)) dabs.push_back(dab);
  if (dabs.empty()) return;

  // The shader finds the other dabs from the first, so they all reach the device in one draw.
  setPaintPosition(dabs.front());
  canvas->begin();
  for (const Vec2& dab : dabs) {
    brush_->setPosition(dab);
    brush_->drawAlone();
  }
  canvas->end();
}

}  // namespace game
