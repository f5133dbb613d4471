#pragma once

namespace engine {

// The process's one T. It is never destroyed, so static objects may still use it while the process exits.
template <class T>
T& lasting() {
  static T* const instance = new T;
  return *instance;
}

}  // namespace engine
