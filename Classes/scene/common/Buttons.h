#pragma once

#include <functional>

#include "Classes/util/Prelude.h"
#include "engine/ui/Button.h"

namespace game {

inline constexpr const char* kNextButtonPicture = "content/public/public_btn_down.png";

// A widget's handler that acts only when the finger is lifted on it.
Widget::TouchCallback whenReleased(std::function<void()> action);
// Never null.
Button* createButton(const std::string& picture, std::function<void()> onReleased);
// Where the button that ends a step lies, whichever step it is.
void placeAsNextButton(Node* button);

}  // namespace game
