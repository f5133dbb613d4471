/*
 * Arms one timer per call, which hands the callback its own delay back as the seconds waited.
 */
#include "Classes/component/depends/DelayedCalls.h"

namespace game {

void DelayedCalls::schedule(const std::string& key, float delay, Callback callback, const Ref* owner) {
  if (!callback) return;
  if (owner) callback = whileAlive(owner, std::move(callback));
  timers_.once(key, delay, std::bind_front(std::move(callback), delay));
}

}  // namespace game
