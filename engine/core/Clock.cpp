/*
 * Supplies the time from the system's steady and calendar clocks, unless useClock() has put
 * another clock in their place.
 */
#include "engine/core/Clock.h"

#include <chrono>

#include "engine/core/Lasting.h"

namespace engine {
namespace {

class SystemClock : public Clock {
 public:
  double steadySeconds() const override { return secondsOf<std::chrono::steady_clock>(); }
  double calendarSeconds() const override { return secondsOf<std::chrono::system_clock>(); }

 private:
  template <class Source>
  static double secondsOf() {
    return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
  }
};

// Not owned: whoever sets a clock must keep it alive until it is replaced.
const Clock* injected = nullptr;

}  // namespace

std::tm Clock::localTime() const {
  // Built on calendarSeconds(), so a substitute clock changes the local date as well.
  const auto now = static_cast<std::time_t>(calendarSeconds());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

const Clock& gameClock() { return injected ? *injected : lasting<SystemClock>(); }

void useClock(const Clock* clock) { injected = clock; }

}  // namespace engine
