#pragma once

#include <string>

#include "Classes/util/Prelude.h"
#include "engine/core/Log.h"

namespace game {

// The swimsuit that the player has chosen. Both numbers count from 1.
struct Design {
  static constexpr int kStyleCount = 6;

  int style = 1;
  int colour = 1;
};

inline std::string clothPicture(int colour) { return format("content/bikinidesgin/cloth/%d.png", colour); }

}  // namespace game
