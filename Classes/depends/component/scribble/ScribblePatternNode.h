#pragma once

#include "Classes/depends/component/scribble/MaskedScribble.h"
#include "Classes/depends/component/scribble/ScribbleNode.h"
#include "engine/render/Image.h"

namespace game {

// A canvas that takes paint in only one region of a pattern: a picture in which each region has a colour of its own.
class ScribblePatternNode : public ScribbleNode {
 public:
  static ScribblePatternNode* create(Size size) { return createObject<ScribblePatternNode>(size); }
  ScribblePatternNode() : ScribbleNode(std::make_unique<ScribblePattern>(Sprite::create())) {}

  ScribblePattern* getScribble() const { return static_cast<ScribblePattern*>(ScribbleNode::getScribble()); }
  // The pattern is placed like a target.
  bool setPattern(const std::string& path, std::optional<Vec2> position = {});
  // The pixels of the last pattern; null when there is none.
  const Image* getPatternImage() const { return patternImage_ ? &*patternImage_ : nullptr; }

  // Chooses the region.
  bool setPatternColor(const glm::vec4& color);
  void setTolerance(int tolerance) { getScribble()->setTolerance(tolerance); }

  using ScribbleNode::useTarget;
  bool useTarget(const glm::vec4& color);

 protected:
  // Shows `node` over the paint, in place of the previous one.
  void setOverlay(Node* node, Vec2 position);
  Node* getOverlay() const { return overlay_; }

 private:
  std::optional<Image> patternImage_;
  WeakPtr<Node> overlay_;
};

}  // namespace game
