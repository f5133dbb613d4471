/*
 * Turns shapes into convex polygons in the node's space and replays them on drawing. The node's
 * colour is applied as a tint at that moment, so changing it also recolours shapes added earlier.
 */
#include "engine/scene/DrawNode.h"

#include <cmath>
#include <numbers>

#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::addPolygon(std::span<const Vec2> convexCorners, Color color) {
  auto& polygon = polygons_.emplace_back();
  for (const Vec2 corner : convexCorners) polygon.push_back({corner, {}, color.premultiplied()});
}

void DrawNode::addRect(const Rect& rect, Color color) { addPolygon(cornersOf(rect), color); }

void DrawNode::addSegment(Vec2 from, Vec2 to, float radius, Color color) {
  constexpr int kStepsPerEnd = 12;
  constexpr float kHalfTurn = std::numbers::pi_v<float>;
  // Starts a quarter turn clockwise of the direction. From (0, 0) to (10, 0) with radius 2, the
  // first arc runs from (10, -2) over (12, 0) to (10, 2), the second from (0, 2) over (-2, 0) to
  // (0, -2): 26 corners, counter-clockwise.
  float angle = std::atan2(to.y - from.y, to.x - from.x) - kHalfTurn / 2;
  std::vector<Vec2> corners;
  for (const Vec2 end : {to, from}) {
    for (int step = 0; step <= kStepsPerEnd; ++step) {
      const float around = angle + kHalfTurn * step / kStepsPerEnd;
      corners.push_back(end + radius * Vec2(std::cos(around), std::sin(around)));
    }
    angle += kHalfTurn;
  }
  addPolygon(corners, color);
}

void DrawNode::draw(Renderer& renderer, const Transform& toTarget) {
  renderer.withTint(getColor(), [&] {
    for (const auto& polygon : polygons_) renderer.drawPolygon({}, toTarget, polygon);
  });
}

}  // namespace engine
