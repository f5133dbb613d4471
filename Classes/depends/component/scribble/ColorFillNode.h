#pragma once

#include "Classes/depends/component/scribble/ColoringNode.h"

namespace game {

// Keeps a choice of fill: a mode and its two colours.
class ColorFillNode : public Node {
 public:
  using ColoringMode = ColoringNode::ColoringMode;

  virtual void setColoringMode(ColoringMode mode) { mode_ = mode; }
  virtual void setStartColor(Color color) { startColor_ = color; }
  virtual void setEndColor(Color color) { endColor_ = color; }

 protected:
  Color startColor_ = kTransparent;
  Color endColor_ = kTransparent;
  ColoringMode mode_ = ColoringMode::Flat;
};

}  // namespace game
