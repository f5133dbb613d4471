#pragma once

#include <functional>
#include <string>

#include "Classes/util/Prelude.h"
#include "engine/core/Timers.h"

namespace game {

// Calls that run once after a delay, whatever becomes of the scene that asked for them.
class DelayedCalls {
 public:
  // It is told how long it has waited.
  using Callback = std::function<void(float seconds)>;

  // With an `owner` the call is dropped if that has died meanwhile. A callback that captures an object must name it.
  void schedule(const std::string& key, float delay, Callback callback, const Ref* owner);
  // A number that makes a key unique.
  long nextNumber() { return counter_++; }

 private:
  Timers timers_;
  long counter_ = 0;
};

}  // namespace game
