#pragma once

#include "Classes/util/Prelude.h"
#include "engine/core/Geometry.h"

namespace game {

// Design points of the basket and the bin.
inline constexpr Vec2 kBoxOut{560, 502}, kBoxAway{1060, 502};
// A move that takes the toolbar, or a tool on it, below the tallest screen.
inline constexpr Vec2 kOutOfSight{0, -600};
inline constexpr int kAbovePieces = 50;

}  // namespace game
