/*
 * Works out how upright rectangles overlap, and builds, applies and inverts affine transforms. glm
 * stores matrices by column, so the ones built here list the x axis, then the y axis, then the
 * offset.
 */
#include "engine/core/Geometry.h"

#include <cmath>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <initializer_list>

namespace engine {

bool Rect::contains(Vec2 point) const {
  return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
  return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
}

// The upper corner is never let below `low`, so rectangles that lie apart give a size of 0, not a
// negative one: x spans 0 to 2 and 5 to 6 give low 5 and high max(5, 2) = 5.
Rect Rect::intersection(const Rect& other) const {
  const Vec2 low = glm::max(origin, other.origin);
  return between(low, glm::max(low, glm::min(farCorner(), other.farCorner())));
}

Rect Rect::united(const Rect& other) const {
  return between(glm::min(origin, other.origin), glm::max(farCorner(), other.farCorner()));
}

// A turn or a flip can make any corner the lowest or highest, so all four are mapped.
Rect transformRect(const Transform& transform, const Rect& rect) {
  Vec2 low = transformPoint(transform, rect.origin), high = low;
  for (const Vec2 corner : {Vec2(rect.maxX(), rect.minY()), Vec2(rect.minX(), rect.maxY()), rect.farCorner()}) {
    const Vec2 point = transformPoint(transform, corner);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::between(low, high);
}

Transform inverted(const Transform& transform) {
  constexpr float kFarAway = -1e6f;
  // False for a zero, subnormal, infinite or NaN determinant, none of which can be divided by
  // usefully. The zero scale in the answer cancels the point, leaving just the far offset.
  if (!std::isnormal(glm::determinant(transform))) return placement(Vec2(kFarAway), 0, Vec2(0));
  return glm::inverse(transform);
}

Transform translation(Vec2 offset) { return {1, 0, 0, 0, 1, 0, offset.x, offset.y, 1}; }

Transform placement(Vec2 position, float degrees, Vec2 scale) { return placement(position, Vec2(degrees), scale); }

// With both angles at 90 and a scale of 1, `across` is (0, -1) and `up` is (1, 0), a clockwise
// quarter turn. Unequal angles break the right angle between the axes, which is the skew.
Transform placement(Vec2 position, Vec2 degrees, Vec2 scale) {
  const Vec2 angle = glm::radians(degrees);
  const Vec2 across = Vec2(std::cos(angle.y), -std::sin(angle.y)) * scale.x;
  const Vec2 up = Vec2(std::sin(angle.x), std::cos(angle.x)) * scale.y;
  return {across.x, across.y, 0, up.x, up.y, 0, position.x, position.y, 1};
}

}  // namespace engine
