/*
 * Looks up the pattern's colour under a world point and makes it the region to paint. The point is
 * taken into the overlay's own space, so pattern and wireframe must share their lower left corner.
 */
#include "Classes/depends/component/scribble/ScribbleWireframeNode.h"

#include "Classes/depends/component/scribble/ScribbleUtil.h"

namespace game {

std::optional<Color> ScribbleWireframeNode::getPatternColor(Vec2 point) const {
  const Image* pattern = getPatternImage();
  if (!pattern || !getOverlay()) return {};
  const Vec2 local = getOverlay()->convertToNodeSpace(point);
  // getColor() would answer a point outside with the nearest edge pixel, so such points are turned
  // away first.
  if (!Rect({0, 0}, pattern->size()).contains(local)) return {};
  return ScribbleUtil::getInstance()->getColor(*pattern, local);
}

bool ScribbleWireframeNode::setPatternColor(Vec2 point) {
  const std::optional<Color> region = getPatternColor(point);
  return region && setPatternColor(toShaderColor(*region));
}

}  // namespace game
