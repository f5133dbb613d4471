#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// Sixty steps of 1/60 s do not add up to exactly one second in floats; this much short still counts as reached.
inline constexpr float kTimeSlack = 1e-3f;

// A set of named timers that end with their holder. Every node has one; anything else may keep one as a member.
// A timer may start and cancel timers, itself included. One started during a step first ticks in the next.
class Timers {
 public:
  // `owner`, if given, is kept alive while one of these timers runs.
  explicit Timers(Ref* owner = nullptr) : owner_(owner) {}
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;
  ~Timers() { cancelAll(); }

  // Calls once after `delay` seconds. A key that is waiting starts over.
  void once(const std::string& key, float delay, std::function<void()> callback);
  // Calls every `interval` seconds (0: every step) with the time since the last call, the first time after
  // `firstDelay` or else one interval. A key that is running keeps its beat and takes the new interval and callback.
  void every(const std::string& key, float interval, std::function<void(float)> callback,
             std::optional<float> firstDelay = {});
  // Calls at every step until the callback answers false. Here one key may stand for several timers.
  void whileTrue(const std::string& key, std::function<bool(float)> callback);

  void cancel(const std::string& key);
  void cancelAll();
  bool has(const std::string& key) const;
  int count() const { return static_cast<int>(timers_.size()); }
  void setPaused(bool paused) { paused_ = paused; }

  // Advances every timer of the process, oldest first. The director calls it.
  static void stepAll(float seconds);

 private:
  struct Timer;
  Timer& add(const std::string& key, float wait, std::function<bool(float)> callback);
  void tick(Timer& timer, float seconds);
  void remove(const std::function<bool(const Timer&)>& matches);

  Ref* owner_;
  bool paused_ = false;
  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
