#pragma once

#include <limits>

#include "Classes/util/Prelude.h"
#include "engine/scene/Layer.h"

namespace game {

// An invisible layer that swallows every touch. It lies on the running scene and goes with it at the latest.
class ScreenLock : public Layer {
 public:
  // Locks of different tags are independent of each other.
  struct Kind {
    int tag;
    bool stacks = false;  // whether locking twice takes two unlocks
    int zOrder = std::numeric_limits<int>::max();
    int touchPrecedence = 0;
  };

  static void lock(const Kind& kind);
  static void unlock(const Kind& kind);
  // How many locks of any kind lie on the running scene.
  static int count();
};

}  // namespace game
