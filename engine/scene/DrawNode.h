/*
 * Declares a node that collects coloured polygons and draws them again on each visit, until they
 * are cleared.
 */
#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

// Flat-coloured shapes, kept until clear().
class DrawNode : public Node {
 public:
  static DrawNode* create() { return createObject<DrawNode>(); }

  void addPolygon(std::span<const Vec2> convexCorners, Color color);
  void addRect(const Rect& rect, Color color);
  // A segment of no length: its two half-circle ends join into a full circle.
  void addDot(Vec2 center, float radius, Color color) { addSegment(center, center, radius, color); }
  // A line with round ends.
  void addSegment(Vec2 from, Vec2 to, float radius, Color color);
  void clear() { polygons_.clear(); }

 protected:
  void draw(Renderer& renderer, const Transform& toTarget) override;

 private:
  // One corner list per shape, in the node's space, with the colour already premultiplied.
  std::vector<std::vector<Vertex>> polygons_;
};

}  // namespace engine
