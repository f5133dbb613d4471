#pragma once

#include <functional>
#include <string>

namespace game {

// The events that every kind of ad reports. Each reaches its callback first, then the facade's delegate.
struct AdCallbacks {
  std::function<void()> loadedCallback;
  std::function<void(const std::string& message)> failedCallback;
  std::function<void()> clickedCallback;
  std::function<void()> expandedCallback;
  std::function<void()> collapsedCallback;
};

}  // namespace game
