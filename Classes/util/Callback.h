#pragma once

#include <functional>
#include <utility>

namespace game {

// Calls `callback` unless it is empty. It is taken by value, so it may replace its stored self while it runs.
template <class Signature, class... Args>
void callIfSet(std::function<Signature> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace game
