#pragma once

#include <algorithm>

namespace engine {

// Turns real time into fixed steps, whatever the display's rate.
class FramePacer {
 public:
  // After a stall the game is late rather than rushing through all that it missed.
  static constexpr int kMostStepsAtOnce = 4;

  explicit FramePacer(double now) : nextStep_(now) {}

  // How many steps to make now; they count as made.
  int takeSteps(double now, double interval) {
    if (now < nextStep_) return 0;
    const double due = 1 + (now - nextStep_) / interval;
    const int steps = static_cast<int>(std::min<double>(due, kMostStepsAtOnce));
    nextStep_ = due >= kMostStepsAtOnce + 1 ? now + interval : nextStep_ + steps * interval;
    return steps;
  }

  double secondsToNextStep(double now) const { return std::max(0.0, nextStep_ - now); }

 private:
  double nextStep_;
};

}  // namespace engine
