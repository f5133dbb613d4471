#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node of the screen's size with a centre anchor, placed by its lower left corner until told to honour the anchor.
class Layer : public Node {
 public:
  static Layer* create() { return createObject<Layer>(); }
  Layer();
};

// A layer filled with its colour.
class ColorLayer : public Layer {
 public:
  // Without a size it covers the screen.
  static ColorLayer* create(Color color, std::optional<Size> size = {});
  // Sets colour and opacity at once.
  void setFill(Color color);

 protected:
  void draw(Renderer& renderer, const Transform& toTarget) override;
};

}  // namespace engine
