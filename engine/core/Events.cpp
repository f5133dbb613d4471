/*
 * Keeps one signal per event name in a map that is never destroyed; listening and dispatching both
 * look the name up there, and the first use of a name creates its empty signal.
 */
#include "engine/core/Events.h"

#include <map>

#include "engine/core/Lasting.h"

namespace engine {
namespace {

Signal<const Event&>& signalNamed(const std::string& name) {
  return lasting<std::map<std::string, Signal<const Event&>>>()[name];
}

}  // namespace

Subscription listenToEvent(const std::string& name, std::function<void(const Event&)> listener) {
  return signalNamed(name).subscribe(std::move(listener));
}

void dispatchEvent(const std::string& name, std::any payload) { signalNamed(name).emit({name, std::move(payload)}); }

}  // namespace engine
