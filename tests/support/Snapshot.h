#pragma once

#include "Classes/util/Prelude.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

// Pixel loops for the tests. They live here because test bodies are not optimised.
namespace game {

// How one node, drawn alone on white, looks in a part of its parent's space.
struct Snapshot {
  Snapshot(Node& node, const Rect& part);

  Vec2 origin;
  Image image;
};

// Counts the pixels, of two snapshots of the same part, that differ enough for a child to see.
struct Change {
  Change(const Snapshot& before, const Snapshot& after, const Rect& area = {});
  int anywhere() const { return inside + outside; }

  int inside = 0, outside = 0;
};

}  // namespace game
