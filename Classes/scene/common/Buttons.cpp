/*
 * Makes buttons that act on release and places the one that ends a step.
 */
#include "Classes/scene/common/Buttons.h"

#include "Classes/scene/common/Props.h"
#include "Classes/ui/PWVisibleRect.h"

namespace game {

Widget::TouchCallback whenReleased(std::function<void()> action) {
  return [action = std::move(action)](Widget*, Widget::TouchEventType type) {
    if (type == Widget::TouchEventType::ENDED) action();
  };
}

Button* createButton(const std::string& picture, std::function<void()> onReleased) {
  // A blank button replaces one whose picture fails to load, so the handler can be set without a
  // check.
  Button* button = orBlank(Button::create(picture));
  button->setTouchCallback(whenReleased(std::move(onReleased)));
  return button;
}

void placeAsNextButton(Node* button) { PWVisibleRect::setPosition(button, 12, 120, BORDER_RIGHT, BORDER_TOP); }

}  // namespace game
