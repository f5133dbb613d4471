#pragma once

#include <random>

#include "tests/support/GameSession.h"

namespace game {

// Plays without a plan, while the host does whatever a host may. The seed decides everything.
class Toddler {
 public:
  Toddler(GameSession& game, unsigned seed) : game_(game), dice_(seed) {}

  // One gesture or event, which takes from one frame to a few seconds.
  void fidget();
  void changeTheHostsMind();
  // From 0 to count - 1.
  int roll(int count) { return dice_() % count; }

 private:
  bool oneIn(int count) { return roll(count) == 0; }
  Vec2 anywhere();
  Vec2 somewhereInteresting(bool onlyToys = false);
  Vec2 somethingToTouch();

  void tap();
  void doubleTap();
  void drum();
  void swipe();
  void hold();
  void drag();
  void scribble();
  void twoFingers();
  void leaveAndReturn();
  void hearFromTheHost();
  void maybeInterrupt();
  void release(int finger = 0);

  GameSession& game_;
  std::mt19937 dice_;
};

}  // namespace game
