#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Button : public Control {
 public:
  // Null when the picture cannot be loaded.
  static Button* create(const std::string& picture, const std::string& pressedPicture = "");

 protected:
  Texture* standIn() const override { return isPressed() ? secondPicture() : nullptr; }
  bool shrinks() const override { return !secondPicture(); }
};

}  // namespace engine
