/*
 * Passes a shape picture or a flat paint colour to the scribble; a picture that fails to load
 * still reaches it, as null, and is answered with false.
 */
#include "Classes/depends/component/scribble/ScribbleShapeNode.h"

namespace game {

bool ScribbleShapeNode::setShape(const std::string& path, std::optional<Vec2> position) {
  Sprite* shape = loadPicture(path, position);
  getScribble()->setShape(shape);
  return shape != nullptr;
}

bool ScribbleShapeNode::useTargetColor(const glm::vec4& color) {
  getScribble()->setTarget(color);
  return true;
}

}  // namespace game
