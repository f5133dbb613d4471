/*
 * Sets up screen-sized nodes and a variant that paints its bounds. The size is read once, on
 * construction, so a layer does not follow a later change of the design resolution by itself.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
  setContentSize(visibleSize());
  setAnchor(kAnchorCenter);
  setIgnoresAnchor(true);
}

ColorLayer* ColorLayer::create(Color color, std::optional<Size> size) {
  auto* layer = createObject<ColorLayer>();
  layer->setFill(color);
  if (size) layer->setContentSize(*size);
  return layer;
}

void ColorLayer::setFill(Color color) {
  // setColor() keeps the old alpha, so the opacity has to be set separately.
  setColor(color);
  setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toTarget) {
  if (getOpacity() > 0) renderer.drawRect({}, toTarget, getLocalBounds(), getColor());
}

}  // namespace engine
