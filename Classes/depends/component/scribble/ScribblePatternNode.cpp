/*
 * Hands the pattern, region colour and plain target colour to the painter, and keeps a second copy
 * of the pattern's pixels that the CPU can read.
 */
#include "Classes/depends/component/scribble/ScribblePatternNode.h"

namespace game {

bool ScribblePatternNode::setPattern(const std::string& path, std::optional<Vec2> position) {
  Sprite* pattern = loadPicture(path, position);
  getScribble()->setPattern(pattern);
  // A pattern that fails to load also drops the previous image, so that image and painter do not
  // disagree.
  patternImage_ = pattern ? Image::load(path) : std::nullopt;
  return pattern != nullptr;
}

bool ScribblePatternNode::setPatternColor(const glm::vec4& color) {
  getScribble()->setPatternColor(color);
  return true;
}

bool ScribblePatternNode::useTarget(const glm::vec4& color) {
  getScribble()->setTarget(color);
  return true;
}

void ScribblePatternNode::setOverlay(Node* node, Vec2 position) {
  // The old overlay is only weakly held here, so it must leave the tree before the pointer moves
  // on.
  if (overlay_) overlay_->removeFromParent();
  overlay_ = node;
  if (!node) return;
  addChild(node);
  node->setPosition(position);
}

}  // namespace game
