/*
 * Runs keyed callbacks from one process-wide schedule. Each set owns its timers, while the
 * schedule holds weak pointers to them in the order they were started, so a timer dropped by its
 * set soon vanishes from the schedule too. stepAll walks the schedule and ticks the timers whose
 * set is not paused; tick counts down the wait and makes the call when it is due. Callbacks may
 * add, replace or cancel timers midway, so a null `set` marks a timer as ended even while
 * something still holds it.
 */
#include "engine/core/Timers.h"

#include <algorithm>

#include "engine/core/Lasting.h"

namespace engine {

struct Timers::Timer {
  using Callback = std::function<bool(float)>;
  using Schedule = std::vector<std::weak_ptr<Timer>>;

  Timers* set = nullptr;  // null once it has ended
  std::string key;
  std::shared_ptr<Callback> callback;  // shared, so that it may be replaced while it runs
  float wait = 0;
  float interval = 0;
  float sinceLastCall = 0;
  bool repeats = true;
};

// Does not check whether the key is taken; that is left to the callers. `once` cancels the key
// first, `every` reuses a timer that has it, and `whileTrue` lets several share it.
Timers::Timer& Timers::add(const std::string& key, float wait, std::function<bool(float)> callback) {
  const auto& timer = timers_.emplace_back(std::make_shared<Timer>());
  timer->set = this;
  timer->key = key;
  timer->wait = wait;
  timer->callback = std::make_shared<Timer::Callback>(std::move(callback));
  lasting<Timer::Schedule>().push_back(timer);
  return *timer;
}

void Timers::once(const std::string& key, float delay, std::function<void()> callback) {
  cancel(key);
  add(key, delay, [callback = std::move(callback)](float) { return callback(), false; }).repeats = false;
}

void Timers::every(const std::string& key, float interval, std::function<void(float)> callback,
                   std::optional<float> firstDelay) {
  auto endless = [callback = std::move(callback)](float seconds) { return callback(seconds), true; };
  const auto running = std::ranges::find_if(timers_, [&](const auto& timer) { return timer->key == key; });
  // A timer found here keeps its `wait`, hence its beat. A new one has no callback until the next
  // line sets it.
  Timer& timer = running != timers_.end() ? **running : add(key, firstDelay.value_or(interval), nullptr);
  timer.callback = std::make_shared<Timer::Callback>(std::move(endless));
  timer.interval = interval;
  // Matters when the key belonged to a timer from `once`, which now goes on repeating.
  timer.repeats = true;
}

void Timers::whileTrue(const std::string& key, std::function<bool(float)> callback) {
  add(key, 0, std::move(callback));
}

void Timers::cancel(const std::string& key) {
  remove([&](const Timer& timer) { return timer.key == key; });
}

void Timers::cancelAll() {
  remove([](const Timer&) { return true; });
}

bool Timers::has(const std::string& key) const {
  return std::ranges::any_of(timers_, [&](const auto& timer) { return timer->key == key; });
}

void Timers::remove(const std::function<bool(const Timer&)>& matches) {
  // The callbacks die last, with the copy: what they hold may come back to this set as it dies.
  const auto before = timers_;
  for (const auto& timer : before)
    if (matches(*timer)) timer->set = nullptr;
  std::erase_if(timers_, [](const auto& timer) { return !timer->set; });
}

void Timers::tick(Timer& timer, float seconds) {
  timer.wait -= seconds;
  timer.sinceLastCall += seconds;
  if (timer.wait > kTimeSlack) return;
  // Lateness is carried over to keep the beat: with an interval of 0.5, a wait of -0.1 becomes
  // 0.4. After a step longer than the interval the wait stops at 0, so there is at most one call
  // per step and missed ones are not all made up.
  timer.wait = std::max(0.f, timer.wait + timer.interval);

  // These copies outlast the call, during which the owner may be let go or `every` may replace the
  // callback. The timer itself is held by stepAll.
  const RefPtr<Ref> heldOwner = owner_;
  const auto callback = timer.callback;
  const auto end = [&timer] {
    // Compared by address, because other timers may have the same key. The set is null if the
    // timer was cancelled meanwhile.
    if (timer.set) timer.set->remove([&](const Timer& other) { return &other == &timer; });
  };
  if (!timer.repeats) end();  // first, so that the callback can use its key again
  if (!(*callback)(std::exchange(timer.sinceLastCall, 0))) end();
}

void Timers::stepAll(float seconds) {
  auto& schedule = lasting<Timer::Schedule>();
  std::erase_if(schedule, [](const auto& watched) { return watched.expired(); });
  // The count is fixed before the loop, so timers started by callbacks wait for the next step.
  // Going by index matters because adding them may move the vector's storage.
  for (size_t i = 0, due = schedule.size(); i < due; ++i)
    if (const auto timer = schedule[i].lock(); timer && timer->set && !timer->set->paused_)
      timer->set->tick(*timer, seconds);
}

}  // namespace engine
