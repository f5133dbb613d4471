/*
 * Moves an attachment's points along with the bones and draws them as textured triangles. place()
 * does the moving for both getCorners() and draw(), from the transforms the skeleton wrote last.
 * Points are stored as they lie in the set-up pose, so a bone's carry is enough to move them.
 */
#include "engine/rig/Slot.h"

#include "engine/render/Renderer.h"

namespace engine {

Vec2 Slot::place(const Attachment::Point& point) const {
  const auto carried = [&](int bone) { return transformPoint((*bones_)[bone].carry, point.position); };
  if (point.weights.empty()) return carried(bone_);
  Vec2 blend{0, 0};
  // Shares of 0.75 and 0.25 with carried points (0, 0) and (8, 4) blend to (2, 1).
  for (const auto& [bone, share] : point.weights) blend += carried(bone) * share;
  return blend;
}

std::array<Vec2, 4> Slot::getCorners() const {
  if (!attachment_) return {};
  const auto& points = attachment_->points;
  if (attachment_->kind == Attachment::Kind::Region)
    return {place(points[0]), place(points[1]), place(points[2]), place(points[3])};
  Rect box(place(points.front()), Size());
  for (const auto& point : points) box = box.united({place(point), Size()});
  return {Vec2(box.minX(), box.maxY()), box.origin, box.farCorner(), Vec2(box.maxX(), box.minY())};
}

void Slot::draw(Renderer& renderer, const Transform& skeletonToTarget, Color color) const {
  color.a = mix(0, color.a, (*bones_)[bone_].opacity);
  if (!attachment_ || color.a == 0) return;
  const auto& [page, rect] = attachment_->region;
  if (!page->texture) return;

  std::vector<Vertex> vertices;
  vertices.reserve(attachment_->points.size());
  for (const auto& point : attachment_->points) {
    const Vec2 uv(point.uv.x, flippedY_ ? 1 - point.uv.y : point.uv.y);
    const Vec2 pixel = rect.origin + uv * rect.size.extent();
    // Turns page pixels into fractions of the page: pixel (120, 60) of a 200 x 100 texture becomes
    // (0.6, 0.6).
    vertices.push_back({place(point), pixel / page->texture->size().extent(), color.premultiplied()});
  }
  renderer.drawTriangles({page->texture}, skeletonToTarget, vertices, attachment_->triangles);
}

}  // namespace engine
