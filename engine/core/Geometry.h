#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

// A point or direction, in points with y up. Zero unless given a value.
using Vec2 = glm::vec2;
// An affine map of the plane; `outer * inner` applies `inner` first. The identity unless given a value.
using Transform = glm::mat3;

inline constexpr Vec2 kAnchorCenter{0.5f, 0.5f};
inline constexpr Vec2 kAnchorBottomLeft{0, 0};

struct Size {
  float width = 0, height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr explicit Size(Vec2 extent) : width(extent.x), height(extent.y) {}

  constexpr Vec2 extent() const { return {width, height}; }
  constexpr Vec2 center() const { return {width / 2, height / 2}; }
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin{0, 0};
  Size size;

  constexpr Rect() = default;
  constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
  constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
  static Rect between(Vec2 low, Vec2 high) { return {low, Size(high - low)}; }
  static Rect around(Vec2 center, Size extent) { return {center - extent.center(), extent}; }

  float minX() const { return origin.x; }
  float minY() const { return origin.y; }
  float maxX() const { return origin.x + size.width; }
  float maxY() const { return origin.y + size.height; }
  Vec2 farCorner() const { return origin + size.extent(); }
  Vec2 center() const { return origin + size.center(); }

  // Edges count as inside.
  bool contains(Vec2 point) const;
  bool intersects(const Rect& other) const;
  // The common part; it has no size when there is none.
  Rect intersection(const Rect& other) const;
  Rect united(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

inline Vec2 transformPoint(const Transform& transform, Vec2 point) {
  return Vec2(transform[0]) * point.x + Vec2(transform[1]) * point.y + Vec2(transform[2]);
}
// The upright box around the transformed rectangle.
Rect transformRect(const Transform& transform, const Rect& rect);
// A transform that flattens the plane has no inverse; its answer sends every point far outside any screen.
Transform inverted(const Transform& transform);
Transform translation(Vec2 offset);
// Scales, then turns clockwise by `degrees`, then moves to `position`.
Transform placement(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});
// The same with a skew: `degrees.x` leans the vertical axis and `degrees.y` the horizontal one.
Transform placement(Vec2 position, Vec2 degrees, Vec2 scale);

}  // namespace engine
