#pragma once

#include "Classes/depends/component/scribble/MaskedScribble.h"
#include "Classes/depends/component/scribble/ScribbleNode.h"

namespace game {

// A canvas that takes paint only where a shape picture is not transparent.
class ScribbleShapeNode : public ScribbleNode {
 public:
  static ScribbleShapeNode* create(Size size) { return createObject<ScribbleShapeNode>(size); }
  ScribbleShapeNode() : ScribbleNode(std::make_unique<ScribbleShape>(Sprite::create())) {}

  ScribbleShape* getScribble() const { return static_cast<ScribbleShape*>(ScribbleNode::getScribble()); }
  // The shape is placed like a target.
  bool setShape(const std::string& path, std::optional<Vec2> position = {});
  bool useTargetColor(const glm::vec4& color);
};

}  // namespace game
