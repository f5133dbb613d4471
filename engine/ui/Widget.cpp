/*
 * Handles touches on widgets and passes a parent's growth down to them. A touch that beginTouch()
 * accepts goes on to moveTouch() and endTouch(), which drive the surrounding scroll view first and
 * then report to the callback.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/ScrollView.h"

namespace engine {

void Widget::setTouchEnabled(bool enabled) {
  // The listener is made on first use; later calls just switch it on or off.
  if (enabled && !listener_) {
    listener_ = addTouchListener();
    listener_->swallows = true;
    listener_->onBegan = [this](const Touch& touch) { return beginTouch(touch); };
    listener_->onMoved = [this](const Touch& touch) { moveTouch(touch); };
    listener_->onEnded = [this](const Touch& touch) { endTouch(takesTouchAt(touch.location)); };
    listener_->onCancelled = [this](const Touch&) { endTouch(false); };
  }
  if (listener_) listener_->enabled = enabled;
}

void Widget::fitTo(Size size) {
  // Measured before the new size replaces the old one.
  const Vec2 growth = size.extent() - getContentSize().extent();
  setContentSize(size);
  for (Node* child : getChildren()) {
    if (auto* widget = dynamic_cast<Widget*>(child)) {
      // If the parent grows 176 points taller, a vertical pin of 0.5 moves the widget up 88, and a
      // vertical stretch of 1 makes it 176 taller.
      widget->setPosition(widget->getPosition() + growth * widget->pin_);
      widget->fitTo(Size(widget->getContentSize().extent() + growth * widget->stretch_));
    }
  }
}

bool Widget::takesTouchAt(Vec2 location) const {
  if (!isShown() || !containsWorldPoint(location)) return false;
  // The walk includes the widget itself, so one disabled or clipping ancestor is enough to refuse
  // the touch.
  for (const Node* node = this; node; node = node->getParent()) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (widget && (!widget->enabled_ || widget->clipsAway(location))) return false;
  }
  return true;
}

ScrollView* Widget::scrolledView() {
  for (Node* node = this; node; node = node->getParent())
    if (auto* view = dynamic_cast<ScrollView*>(node)) return view;
  return nullptr;
}

bool Widget::beginTouch(const Touch& touch) {
  if (!takesTouchAt(touch.location)) return false;
  if (ScrollView* view = scrolledView()) view->grab();
  pressed_ = true;
  report(TouchEventType::BEGAN);
  return true;
}

void Widget::moveTouch(const Touch& touch) {
  ScrollView* view = scrolledView();
  if (view) view->drag(touch);
  // The drag comes first because it decides wasDragged(), which turns a press into a scroll.
  pressed_ = takesTouchAt(touch.location) && !(view && view->wasDragged());
  report(TouchEventType::MOVED);
}

void Widget::endTouch(bool liftedInside) {
  // Keeps the widget alive if a callback removes it.
  const RefPtr<Widget> held = this;
  if (ScrollView* view = scrolledView()) view->letGo();
  // Cleared before the callbacks run, so isPressed() is already false in them.
  const bool tapped = std::exchange(pressed_, false) && liftedInside;
  if (tapped) onTapped();
  report(tapped ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::report(TouchEventType type) {
  // The copy lets a callback replace itself.
  if (const auto callback = onTouch_) callback(this, type);
}

}  // namespace engine
