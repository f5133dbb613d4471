#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class ScrollView;

struct Margin {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Margin&) const = default;
};

// A node of a layout, anchored at its centre. It follows its parent's growth and, once touch is enabled, claims and
// swallows the touches on it while it is shown.
class Widget : public Node {
 public:
  // A touch that is lifted outside the widget, or that came to scroll a view around it, ends as CANCELED.
  enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
  using TouchCallback = std::function<void(Widget* sender, TouchEventType)>;

  static Widget* create() { return createObject<Widget>(); }
  Widget() { setAnchor(kAnchorCenter); }

  // Replaces the callback; it does not enable touch.
  void setTouchCallback(TouchCallback callback) { onTouch_ = std::move(callback); }
  bool isTouchEnabled() const { return listener_ && listener_->enabled; }
  void setTouchEnabled(bool enabled);
  // A disabled widget takes no touches, nor do the widgets in it.
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // Whether a finger is on it that would end as ENDED if it were lifted now.
  bool isPressed() const { return pressed_; }

  // The shares of its parent's growth by which the widget moves and by which it grows.
  void setPin(Vec2 pin) { pin_ = pin; }
  void setStretch(Vec2 stretch) { stretch_ = stretch; }
  // Takes a new size and has the widgets in it follow.
  void fitTo(Size size);
  const Margin& getMargin() const { return margin_; }
  void setMargin(const Margin& margin) { margin_ = margin; }

 protected:
  virtual bool takesTouchAt(Vec2 location) const;
  // Whether what lies at this place in the world is cut off from the widget's children.
  virtual bool clipsAway(Vec2 /*location*/) const { return false; }
  // Comes before the callback hears ENDED.
  virtual void onTapped() {}

 private:
  // The view that its touches scroll: itself or the nearest around it.
  ScrollView* scrolledView();
  bool beginTouch(const Touch& touch);
  void moveTouch(const Touch& touch);
  void endTouch(bool liftedInside);
  void report(TouchEventType type);

  RefPtr<TouchListener> listener_;
  TouchCallback onTouch_;
  bool enabled_ = true, pressed_ = false;
  Vec2 pin_ = kAnchorCenter, stretch_{0, 0};
  Margin margin_;
};

}  // namespace engine
