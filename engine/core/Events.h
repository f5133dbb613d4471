#pragma once

#include <any>
#include <string>

#include "engine/core/Subscription.h"

namespace engine {

// A named message. Its payload is lent for the length of the dispatch.
struct Event {
  std::string name;
  std::any data;

  // The payload, or null unless it was sent as a pointer to exactly this type.
  template <class T>
  T* payload() const {
    if (const auto* pointer = std::any_cast<T*>(&data)) return *pointer;
    const auto* changeable = std::any_cast<std::remove_const_t<T>*>(&data);
    return changeable ? *changeable : nullptr;
  }
};

// Named events are global and synchronous: they reach covered scenes too, and nothing suppresses them.
Subscription listenToEvent(const std::string& name, std::function<void(const Event&)> listener);
void dispatchEvent(const std::string& name, std::any payload = {});

}  // namespace engine
