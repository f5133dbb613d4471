#pragma once

#include "engine/ui/Panel.h"

namespace engine {

// A window onto a larger area, which its children are added to. It follows a drag along one axis, even one that begins
// on a widget in it, and coasts on afterwards. It clips unless told not to, and has no scroll bar.
class ScrollView : public Panel {
 public:
  enum class Direction { Horizontal, Vertical };

  static ScrollView* create() { return createObject<ScrollView>(); }
  ScrollView();

  void addChild(Node* child, std::optional<int> zOrder = {}, std::optional<int> tag = {}) override;
  void setContentSize(Size size) override;
  // The area is never smaller than the view.
  void setInnerSize(Size size);
  Size getInnerSize() const { return inner_->getContentSize(); }
  void setDirection(Direction direction);

  // How far the view is from its start, the left or top end, and how far it can go.
  float getOffset() const { return offset_; }
  float getMaxOffset() const;
  void jumpTo(float offset);
  // Slows down as it arrives. A touch ends the glide.
  void glideTo(float offset, float seconds);
  // Ends a glide or a coast where it is.
  void stopScrolling();
  // Whether the latest touch, lifted or not, has travelled too far to be a tap.
  bool wasDragged() const { return dragged_; }

 private:
  friend class Widget;

  void grab();
  void drag(const Touch& touch);
  void letGo();
  bool coast(float seconds);
  void setOffset(float offset);
  Size neededInnerSize() const;

  RefPtr<Widget> inner_;
  Size wantedInnerSize_;
  Direction direction_ = Direction::Horizontal;
  float offset_ = 0, speed_ = 0;
  bool dragged_ = false;
};

}  // namespace engine
