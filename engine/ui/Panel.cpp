/*
 * Paints the panel's fill and, when clipping is on, draws its content under a scissor.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace engine {

void Panel::draw(Renderer& renderer, const Transform& toTarget) {
  // The node's colour tints the fill, so fading the panel fades its fill too.
  const Color color = fill_ * getColor();
  if (color.a > 0) renderer.drawRect({}, toTarget, getLocalBounds(), color);
}

void Panel::drawContent(Renderer& renderer, const Transform& toTarget) {
  if (!clips_) return Widget::drawContent(renderer, toTarget);
  renderer.withScissor(transformRect(toTarget, getLocalBounds()), [&] { Widget::drawContent(renderer, toTarget); });
}

}  // namespace engine
