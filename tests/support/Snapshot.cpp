/*
 * Draws a node into a picture of its own and counts the pixels in which two such pictures differ,
 * inside and outside an area given in the parent's space.
 */
#include "tests/support/Snapshot.h"

#include <cstdlib>
#include <cstring>

#include "engine/scene/RenderTexture.h"

namespace game {
namespace {

bool differVisibly(Color one, Color other) {
  // A channel may be off by up to 12 without counting; alpha is not compared.
  constexpr int kTolerance = 12;
  return std::abs(one.r - other.r) > kTolerance || std::abs(one.g - other.g) > kTolerance ||
         std::abs(one.b - other.b) > kTolerance;
}

}  // namespace

Snapshot::Snapshot(Node& node, const Rect& part) : origin(part.origin) {
  RenderTexture* picture = RenderTexture::create(part.size);
  const Vec2 position = node.getPosition();
  picture->clear(kWhite);
  // Moves the corner of the part to the picture's origin; the node's position is restored after
  // the capture.
  node.setPosition(position - origin);
  picture->capture(&node);
  node.setPosition(position);
  image = picture->toImage();
}

Change::Change(const Snapshot& before, const Snapshot& after, const Rect& area) {
  const int width = before.image.width(), height = before.image.height();
  for (int row = 0; row < height; ++row) {
    const Color* oldRow = &before.image.pixels()[row * width];
    const Color* newRow = &after.image.pixels()[row * width];
    // Skips identical rows quickly.
    if (std::memcmp(oldRow, newRow, width * sizeof(Color)) == 0) continue;

    for (int column = 0; column < width; ++column) {
      // Rows run from the top down but y runs upwards, hence height - row.
      if (differVisibly(oldRow[column], newRow[column]))
        ++(area.contains(before.origin + Vec2(column, height - row)) ? inside : outside);
    }
  }
}

}  // namespace game
