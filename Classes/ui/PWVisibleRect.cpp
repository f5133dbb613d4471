#include "Classes/ui/PWVisibleRect.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace game {
namespace {

// Where something goes that may stand anywhere from `lowest` to `highest` without leaving the screen.
Vec2 place(Vec2 point, BorderType horizontal, BorderType vertical, Vec2 lowest, Vec2 highest) {
  const Vec2 inDesign = point + PWVisibleRect::getDesignOffset();
  const Vec2 fromLow = lowest + point, fromHigh = highest - point;
  if (horizontal & BORDER_DESIGN)
    point.x = inDesign.x;
  else if (horizontal & BORDER_LEFT)
    point.x = fromLow.x;
  else if (horizontal & BORDER_RIGHT)
    point.x = fromHigh.x;

  if (vertical & BORDER_DESIGN)
    point.y = inDesign.y;
  else if (vertical & BORDER_BOTTOM)
    point.y = fromLow.y;
  else if (vertical & BORDER_TOP)
    point.y = fromHigh.y;
  return point;
}

BorderType only(BorderType flags, BorderType kept) { return static_cast<BorderType>(flags & kept); }

}  // namespace

void PWVisibleRect::setupVisibleRect(float designWidth, float designHeight) {
  designSize_ = {designWidth, designHeight};
  frameSize_ = director().getFrameSize();
  const float fit = std::min(frameSize_.width / designWidth, frameSize_.height / designHeight);
  realDesignScale_ = 1 / fit;
  // Rounding must not leave the fitted side a hair short of the design area.
  realDesignSize_ = Size(glm::max(frameSize_.extent() / fit, designSize_.extent()));
  director().setDesignResolution(realDesignSize_);
}

void PWVisibleRect::setPosition(Node* node, Vec2 point, BorderType horizontal, BorderType vertical) {
  if (!node) return;
  const Rect range = getMoveRect(node);
  node->setPosition(place(point, horizontal, vertical, range.origin, range.size.extent()));
}

void PWVisibleRect::setPosition(Node* node, float x, float y, BorderType horizontal, BorderType vertical) {
  setPosition(node, {x, y}, horizontal, vertical);
}

Vec2 PWVisibleRect::getPosition(float x, float y, BorderType horizontal, BorderType vertical) {
  return place({x, y}, only(horizontal, BORDER_DESIGN | BORDER_RIGHT), only(vertical, BORDER_DESIGN | BORDER_TOP),
               {0, 0}, visibleSize().extent());
}

void PWVisibleRect::getPosition(std::vector<Vec2>& points, BorderType horizontal, BorderType vertical) {
  for (Vec2& point : points) point = getPosition(point.x, point.y, horizontal, vertical);
}

Vec2 PWVisibleRect::getPositionAdapted(Vec2 point, BorderType horizontal, BorderType vertical) {
  const Vec2 offsets(horizontal & BORDER_LEFT    ? 0
                     : horizontal & BORDER_RIGHT ? 2
                                                 : 1,
                     vertical & BORDER_TOP      ? 2
                     : vertical & BORDER_BOTTOM ? 0
                                                : 1);
  return point + offsets * getDesignOffset();
}

void PWVisibleRect::getPositionAdapted(std::vector<Vec2>& points, BorderType horizontal, BorderType vertical) {
  for (Vec2& point : points) point = getPositionAdapted(point, horizontal, vertical);
}

void PWVisibleRect::setPositionAdapted(Node* node, Vec2 point, BorderType horizontal, BorderType vertical) {
  if (node) node->setPosition(getPositionAdapted(point, horizontal, vertical));
}

void PWVisibleRect::setPositionAdapted(Node* node, float x, float y, BorderType horizontal, BorderType vertical) {
  setPositionAdapted(node, {x, y}, horizontal, vertical);
}

Rect PWVisibleRect::getRectAdapted(const Rect& rect, BorderType horizontal, BorderType vertical) {
  return {getPositionAdapted(rect.origin, horizontal, vertical), rect.size};
}

Rect PWVisibleRect::getRectAdapted(float x, float y, float width, float height, BorderType horizontal,
                                   BorderType vertical) {
  return getRectAdapted({x, y, width, height}, horizontal, vertical);
}

void PWVisibleRect::getRectAdapted(std::vector<Rect>& rects, BorderType horizontal, BorderType vertical) {
  for (Rect& rect : rects) rect = getRectAdapted(rect, horizontal, vertical);
}

Vec2 PWVisibleRect::getCenterOfScene() { return visibleSize().center(); }

Rect PWVisibleRect::getMoveRect(const Node* node) {
  const Vec2 lowest = node->getAnchorInPoints();
  return {lowest, Size(visibleSize().extent() - node->getContentSize().extent() + lowest)};
}

}  // namespace game
