#pragma once

#include <functional>
#include <string>

namespace game {

// Calls a hook when it is set. A copy runs, because a hook may empty or replace itself.
template <class... Parameters, class... Arguments>
void callHook(std::function<void(Parameters...)> hook, const Arguments&... arguments) {
  if (hook) hook(arguments...);
}

// The events that every kind of ad reports.
struct AdCallbacks {
  std::function<void()> loadedCallback;
  std::function<void(const std::string& message)> failedCallback;
  std::function<void()> clickedCallback;
  std::function<void()> expandedCallback;
  std::function<void()> collapsedCallback;
};

template <class Delegate>
struct AdFacade : AdCallbacks {
  Delegate* delegate = nullptr;

  // Passes one of the host's events on: first to its callback, then to the delegate.
  template <class Callback, class Event, class... Arguments>
  void report(Callback callback, Event event, const Arguments&... arguments) {
    callHook(callback, arguments...);
    if (delegate) (delegate->*event)(arguments...);
  }
};

}  // namespace game
