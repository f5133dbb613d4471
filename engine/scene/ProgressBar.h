#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// Shows a growing part of a sprite's picture. It has the sprite's size and a centre anchor.
class ProgressBar : public Node {
 public:
  // Null when the sprite is.
  static ProgressBar* create(Sprite* picture) { return createObject<ProgressBar>(picture); }
  bool init(Sprite* picture);

  float getPercentage() const { return percentage_; }
  // Clamped to 0 to 100.
  void setPercentage(float percentage) { percentage_ = glm::clamp(percentage, 0.f, 100.f); }
  // Where the bar grows from, as a fraction of its size.
  void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
  // Per axis, 1 when it grows with the percentage and 0 when it is always whole.
  void setChangeRate(Vec2 rate) { changeRate_ = rate; }

 protected:
  void draw(Renderer& renderer, const Transform& toTarget) override;

 private:
  SpriteFrame frame_;
  float percentage_ = 0;
  Vec2 midpoint_{0, 0}, changeRate_{1, 0};
};

}  // namespace engine
