#include "Classes/depends/component/scribble/ScribbleTouchNode.h"

#include "engine/input/InputDispatcher.h"

namespace game {
namespace {

constexpr int kTouchPriority = 1;

}  // namespace

bool ScribbleTouchNode::init(Size size) {
  if (!ScribbleNode::init(size)) return false;
  touchListener_ = input().listenToTouches(kTouchPriority);
  touchListener_->swallows = true;
  // The dispatcher holds a listener while it delivers, so a handler can outlive the canvas by a moment.
  const WeakPtr<ScribbleTouchNode> self(this);
  touchListener_->onBegan = [self](const Touch& touch) { return self && self->touchBegan(touch); };
  touchListener_->onMoved = whileAlive(this, [this](const Touch& touch) { touchMoved(touch); });
  touchListener_->onEnded = whileAlive(this, [this](const Touch& touch) { touchEnded(touch); });
  return true;
}

bool ScribbleTouchNode::touchBegan(const Touch& touch) {
  if (enabled_) paint(touch.location);
  return enabled_;
}

}  // namespace game
