#pragma once

#include "tests/support/GameSession.h"

// The way through all seven activities, step by step, for whoever wants to play all of it or get to one step of it.
namespace game::tour {

struct Step {
  const char* name;
  // Plays the step with real touches; false when the game did not follow.
  std::function<bool(GameSession&)> play;
};

// One scene. Its last step leads on to the next leg.
struct Leg {
  std::string name;
  SceneEntry entry;
  std::function<bool()> isRunning;
  std::vector<Step> steps;

  // Takes the shortcut to this scene and plays its first steps.
  [[nodiscard]] bool playFromScratch(GameSession& game, size_t stepCount, int model = 1) const;
};

// From home to the photo booth, where a photo is saved.
const std::vector<Leg>& legs();
// These answer null when there is none.
const Leg* findLeg(const std::string& name);
const Leg* runningLeg();

// Plays every leg, from the launch or from wherever the game is on its way home. `afterStep` gets "leg-step".
// Answers the step at which the game did not follow; empty when all went well.
std::string playAll(GameSession& game, const std::function<void(const std::string&)>& afterStep = {});

}  // namespace game::tour
