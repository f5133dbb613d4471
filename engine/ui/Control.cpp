#include "engine/ui/Control.h"

#include "engine/render/TextureCache.h"

namespace engine {

bool Control::setPictures(const std::string& first, const std::string& second) {
  second_ = second.empty() ? nullptr : textures().load(second);
  return setPicture(first);
}

bool Control::takesTouchAt(Vec2 location) const {
  for (const Node* node = this; node; node = node->getParent())
    if (node->getOpacity() == 0 && (node == this || node->cascadesColor())) return false;
  return PictureWidget::takesTouchAt(location);
}

void Control::drawContent(Renderer& renderer, const Transform& toTarget) {
  if (!isPressed() || !shrinks()) return PictureWidget::drawContent(renderer, toTarget);
  // Only the drawing shrinks: the touch area stays, and so does a scale that an action is driving.
  constexpr float kPressedScale = 0.9f;
  const Vec2 center = getContentSize().center();
  PictureWidget::drawContent(renderer, toTarget * placement(center, 0, Vec2(kPressedScale)) * translation(-center));
}

}  // namespace engine
