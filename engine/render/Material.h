#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Program;
class Texture;

struct Blend {
  enum Factor { Zero, One, SourceAlpha, OneMinusSourceAlpha };

  Factor source = One;
  Factor destination = OneMinusSourceAlpha;
  bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendPremultiplied{Blend::One, Blend::OneMinusSourceAlpha};
inline constexpr Blend kBlendAdditive{Blend::One, Blend::One};
inline constexpr Blend kBlendReplace{Blend::One, Blend::Zero};

// How triangles are filled. Consecutive draws of one material reach the device as one.
struct Material {
  Texture* texture = nullptr;  // null: plain colour
  Blend blend = kBlendPremultiplied;
  Program* program = nullptr;  // null: texture times colour
  bool operator==(const Material&) const = default;
};

struct Vertex {
  Vec2 position{0, 0};
  Vec2 texCoord{0, 0};
  Color color = kWhite;  // premultiplied
  Vec2 extra{0, 0};      // free for a custom program
};

}  // namespace engine
