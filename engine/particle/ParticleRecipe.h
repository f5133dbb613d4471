#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// What a particle file says; docs/formats.md explains each value.
struct ParticleRecipe {
  static constexpr float kEndless = -1;

  struct Range {
    float least = 0, most = 0;
    float draw() const;
  };

  // Values spread evenly over a particle's life.
  struct Ramp {
    std::vector<float> stops;
    float at(float share) const;
  };

  std::string picture;
  float rate = 0, burst = 0, duration = kEndless;
  Vec2 position{0, 0}, area{0, 0}, gravity{0, 0};
  float drag = 0;
  Range life{1, 1}, direction{0, 360}, speed, sway, swayRate{1, 1}, size{32, 32}, rotation, spin;
  Ramp sizes{{1}}, opacities{{1, 1, 0}};
  std::vector<Color> colors;
  bool additive = false, attached = false;

  // Nothing, with a log line under `path`, when the text is malformed.
  static std::optional<ParticleRecipe> parse(std::string_view text, const std::string& path);
};

}  // namespace engine
