#pragma once

#include <functional>

namespace game {

// Calls a hook when it is set. A copy runs, because a hook may empty or replace itself.
template <class... Parameters, class... Arguments>
void callHook(std::function<void(Parameters...)> hook, const Arguments&... arguments) {
  if (hook) hook(arguments...);
}

}  // namespace game
