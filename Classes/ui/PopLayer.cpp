#include "Classes/ui/PopLayer.h"

#include "Classes/util/Callback.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"

namespace game {

bool PopLayer::init(Color color) {
  setFill(color);
  setIgnoresAnchor(false);
  setPosition(getContentSize().center());
  TouchListener* listener = addTouchListener();
  listener->swallows = true;
  listener->onBegan = [this](const Touch&) { return touchBegan(); };
  return true;
}

bool PopLayer::touchBegan() {
  callIfSet(touchCallback, this);
  logInfo(".......................popLayer touch began.......................");
  return isVisible();
}

void PopLayer::showWithScale(float seconds) {
  setAnchor(kAnchorCenter);
  setPosition(getContentSize().center());
  setVisible(true);
  setScale(0);
  runAction(act::scaleTo(seconds, 1));
}

void PopLayer::HideWithScale(float seconds) {
  runAction(act::sequence({act::scaleTo(seconds, 0), act::hide(), act::removeSelf()}));
}

void PopLayer::showWithMove(float seconds) {
  if (!std::exchange(slideAllowed_, false)) return;
  setAnchor({0, 1});
  setPosition({0, 0});
  setVisible(true);
  runAction(act::moveBy(seconds, {0, getContentSize().height}));
}

void PopLayer::HideWithMove(float seconds) {
  runAction(act::sequence({act::moveBy(seconds, {0, -getContentSize().height}),
                           act::call([this] { slideAllowed_ = true; }), act::hide(), act::removeSelf()}));
}

}  // namespace game
