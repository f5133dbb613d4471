#pragma once

#include "Classes/util/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

// How a widget follows the finger.
class Draggable {
 public:
  static constexpr Vec2 kNoDragPoint{-1, -1};

  bool getDragAble() const { return dragAble_; }
  void setDragAble(bool dragAble) { dragAble_ = dragAble; }
  // The point that is held, as a fraction of the size. Without one the widget is held where it was touched.
  Vec2 getDragPoint() const { return dragPoint_; }
  void setDragPoint(Vec2 dragPoint) { dragPoint_ = dragPoint; }

 protected:
  // Puts the drag point, if there is one, at `finger` in the parent's space.
  void snapToFinger(Node& node, Vec2 finger) const;
  // The same, but without a drag point the node moves by `delta`.
  void followFinger(Node& node, Vec2 finger, Vec2 delta) const;

 private:
  bool dragAble_ = true;
  Vec2 dragPoint_ = kNoDragPoint;
};

// Pushes a widget that was dragged too far back towards the screen.
class PutBack {
 public:
  bool getNeedAdjustPostion() const { return needed_; }
  void setNeedAdjustPostion(bool needed) { needed_ = needed; }
  // How far the widget may reach beyond each edge.
  void setAdjustPosOffset(float top, float bottom, float left, float right);

 protected:
  // Does nothing unless it is needed. The parent's space is taken to be the screen's.
  void putBack(Node& node, Size screen) const;

 private:
  bool needed_ = false;
  Vec2 lowMargin_{0, 0}, highMargin_{0, 0};
};

}  // namespace game
