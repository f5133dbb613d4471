/*
 * Draws a cut-out of a sprite frame, working out its rectangle and the matching texture part anew
 * on each draw.
 */
#include "engine/scene/ProgressBar.h"

#include "engine/render/Renderer.h"

namespace engine {

bool ProgressBar::init(Sprite* picture) {
  if (!picture || !picture->getTexture()) return false;
  frame_ = picture->getFrame();
  setContentSize(frame_.rect.size);
  setAnchor(kAnchorCenter);
  return true;
}

void ProgressBar::draw(Renderer& renderer, const Transform& toTarget) {
  if (!frame_.texture) return;
  const Vec2 full = frame_.rect.size.extent();
  // A picture of 200 by 40 at 25 percent with rate (1, 0) shows 50 by 40; a midpoint x of 0.5 puts
  // its left edge at 75.
  const Vec2 extent = full * glm::mix(Vec2(1), Vec2(percentage_ / 100), changeRate_);
  const Rect shown((full - extent) * midpoint_, Size(extent));
  // Texture rows count down from the frame's top, while y points up here.
  const Vec2 inTexture = frame_.rect.origin + Vec2(shown.minX(), full.y - shown.maxY());
  const Vec2 whole = frame_.texture->size().extent();
  renderer.drawRect({frame_.texture}, toTarget, shown, getColor(), {inTexture / whole, Size(extent / whole)});
}

}  // namespace engine
