#pragma once

#include <ctime>

namespace engine {

// All of the game's knowledge of time, so that tests can run faster than the real thing.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds from an arbitrary start; never runs backwards.
  virtual double steadySeconds() const = 0;
  // Seconds since 1970 by the device's calendar, which the user can set.
  virtual double calendarSeconds() const = 0;

  std::tm localTime() const;
};

// A clock that stands still until it is moved.
class ManualClock : public Clock {
 public:
  double steadySeconds() const override { return steady_; }
  double calendarSeconds() const override { return calendarStart_ + steady_; }

  void advance(double seconds) { steady_ += seconds; }
  void setCalendarSeconds(double seconds) { calendarStart_ = seconds - steady_; }

 private:
  double steady_ = 0;
  double calendarStart_ = 1'720'000'000;  // a day in July 2024
};

const Clock& gameClock();
// Null puts the system's clock back.
void useClock(const Clock* clock);

}  // namespace engine
