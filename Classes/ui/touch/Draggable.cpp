/*
 * Places a dragged node relative to the finger and pulls a stray one back by its margins. A drag
 * point fixes which part of the node sits at the finger; without one the node keeps its grip and
 * moves by the finger's step.
 */
#include "Classes/ui/touch/Draggable.h"

namespace game {

void Draggable::snapToFinger(Node& node, Vec2 finger) const {
  // setPosition() places the anchor, so a node 100 wide with anchor 0.5 and drag point 0 goes 50
  // to the right of the finger.
  if (dragPoint_ != kNoDragPoint)
    node.setPosition(finger + node.getContentSize().extent() * (node.getAnchor() - dragPoint_));
}

void Draggable::followFinger(Node& node, Vec2 finger, Vec2 delta) const {
  if (dragPoint_ == kNoDragPoint)
    node.setPosition(node.getPosition() + delta);
  else
    snapToFinger(node, finger);
}

void PutBack::setAdjustPosOffset(float top, float bottom, float left, float right) {
  lowMargin_ = {left, bottom};
  highMargin_ = {right, top};
}

void PutBack::putBack(Node& node, Size screen) const {
  if (!needed_) return;
  const Rect box = node.getBoundingBox();
  const Vec2 scale = node.getScaleXY(), anchor = node.getAnchor();
  const Vec2 extent = node.getContentSize().extent() * scale;
  // Margins widen the allowed area: a left margin of 20 makes the low bound -20.
  const Vec2 low = -lowMargin_, high = screen.extent() + highMargin_;

  Vec2 position = node.getPosition();
  for (const int axis : {0, 1}) {
    if (box.origin[axis] * scale[axis] < low[axis])
      position[axis] = low[axis] + anchor[axis] * extent[axis];
    else if (box.farCorner()[axis] > high[axis])
      position[axis] = high[axis] - (1 - anchor[axis]) * extent[axis];
  }
  node.setPosition(position);
}

}  // namespace game
