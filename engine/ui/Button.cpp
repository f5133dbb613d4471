/*
 * Builds a button; of its two pictures, only the first must load.
 */
#include "engine/ui/Button.h"

namespace engine {

Button* Button::create(const std::string& picture, const std::string& pressedPicture) {
  return createWith<Button>([&](Button& button) { return button.setPictures(picture, pressedPicture); });
}

}  // namespace engine
