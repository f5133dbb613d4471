#pragma once

#include "Classes/depends/component/scribble/ScribblePatternNode.h"

namespace game {

// A pattern canvas under a wireframe that covers a ready-made pattern. The owner picks the region where a stroke
// starts, with setPatternColor(point), and then paints.
class ScribbleWireframeNode : public ScribblePatternNode {
 public:
  static ScribbleWireframeNode* create(Size size) { return createObject<ScribbleWireframeNode>(size); }

  void setWireframe(Node* wireframe, Vec2 position) { setOverlay(wireframe, position); }
  // The pattern's colour under a world point. Nothing outside the pattern, or while it or the wireframe is missing.
  std::optional<Color> getPatternColor(Vec2 point) const;

  using ScribblePatternNode::setPatternColor;
  bool setPatternColor(Vec2 point);
};

}  // namespace game
