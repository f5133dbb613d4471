#pragma once

#include "Classes/depends/component/scribble/Scribble.h"

namespace game {

// A painter that a mask picture confines, and that can paint a fixed colour in place of a target picture.
// Dabs are measured against the mask; a target picture shares its top left corner.
class MaskedScribble : public Scribble {
 public:
  using Scribble::Scribble;

  void setTarget(Sprite* target) override;
  // Straight RGBA, each from 0 to 1.
  void setTarget(const glm::vec4& color);
  Sprite* getTarget() const override { return mask_; }

 protected:
  bool hasPaint() const override { return hasPicture(mask_) && (paintsColor_ || Scribble::hasPaint()); }

  RefPtr<Sprite> mask_;

 private:
  void setPaintsColor(bool paintsColor);

  bool paintsColor_ = false;
};

// Paints one region of a colour-coded pattern.
class ScribblePattern : public MaskedScribble {
 public:
  using MaskedScribble::MaskedScribble;

  void setBrushShader() override;
  // A sprite with the present pattern's texture changes nothing.
  void setPattern(Sprite* pattern);
  void setPatternTexture(const Sprite* pattern);
  // The colour of the region to paint in, and by how many steps of 255 a channel may differ from it (at least one).
  void setPatternColor(const glm::vec4& color) { program_.set("v_pattern_color", color); }
  void setTolerance(int tolerance) { program_.set("f_tolerance", tolerance / 255.f); }
};

// Paints wherever a shape is not wholly transparent. A dab that is not solid fades towards its top left corner.
class ScribbleShape : public MaskedScribble {
 public:
  using MaskedScribble::MaskedScribble;

  void setBrushShader() override;
  // A sprite with the present shape's texture changes nothing.
  void setShape(Sprite* shape);
  void setShapeTexture(const Sprite* shape);
};

}  // namespace game
