#pragma once

#include <vector>

#include "Classes/depends/component/scribble/PrivateProgram.h"
#include "engine/scene/RenderTexture.h"

namespace game {

// The painter behind a canvas. The brush picture is only a mask: a dab takes its colours from the same place of the
// target picture, so strokes reveal the target. Without a brush or a target it paints nothing.
class Scribble {
 public:
  // How a dab combines with what the canvas holds.
  enum class BrushType {
    Replace = 0,  // like Cover when the brush is anti-aliased
    Cover = 1,    // laid over it, so a translucent target ends up opaque
    Deepen = 2,   // approaches the target dab by dab, and ends up as translucent as the target is
    Wipe = 3,     // multiplies it by the dab's alpha
  };

  explicit Scribble(Sprite* brush) : brush_(brush) {}
  virtual ~Scribble() = default;

  // Builds this painter's own program and gives its uniforms their defaults.
  virtual void setBrushShader();
  virtual void setBrushType(BrushType type);
  // A sprite with the present target's texture changes nothing. Null leaves the painter without a target.
  virtual void setTarget(Sprite* target);
  // The sprite that dabs are measured against. Its position is where its centre lies on the canvas.
  virtual Sprite* getTarget() const { return target_; }

  Sprite* getBrush() const { return brush_; }
  void setBrush(Texture* texture);
  void setBrushTexture();
  void setTargetTexture(const Sprite* target);

  // Brush pixels leave a mark when their alpha is above their threshold, target pixels when it is not below theirs.
  void setBrushAlphaTestValue(float value) { setAlphaTest("f_alpha_value_brush", value); }
  void setTargetAlphaTestValue(float value) { setAlphaTest("f_alpha_value_target", value); }
  // A dab that is not solid is black of alpha 1 - rate, with which BrushType::Wipe takes `rate` of the paint away.
  void setTargetSolid(bool solid, float rate);
  // Weighs dabs by the brush's alpha. The blend of BrushType::Replace follows at the next setBrushType.
  void setAntiAliasingBrush(bool on);

  void antiAliasing(RenderTexture* canvas) { canvas->getTexture()->setFilter(Texture::Filter::Linear); }
  void disAntiAliasing(RenderTexture* canvas) { canvas->getTexture()->setFilter(Texture::Filter::Nearest); }

  // Lines the target up with the canvas, by telling the shader where in it a dab at this canvas point lies.
  void setPaintPosition(Vec2 center);

  // Points are in world space; those that miss the canvas are skipped.
  void paint(RenderTexture* canvas, Vec2 point) { paint(canvas, std::vector<Vec2>{point}); }
  void paint(RenderTexture* canvas, Vec2 from, Vec2 to);
  void paint(RenderTexture* canvas, const std::vector<Vec2>& points);

 protected:
  // Makes `sprite` the held one and answers true, unless that already has the same texture.
  static bool replacePicture(RefPtr<Sprite>& held, Sprite* sprite);
  static bool hasPicture(const Sprite* sprite) { return sprite && sprite->getTexture(); }

  void loadShader(const std::string& name, const std::string& fragmentShader);
  virtual bool hasPaint() const { return hasPicture(target_); }

  PrivateProgram program_;

 private:
  void setAlphaTest(const char* uniform, float value);

  RefPtr<Sprite> brush_;
  RefPtr<Sprite> target_;
  bool antiAliasingBrush_ = false;
};

}  // namespace game
