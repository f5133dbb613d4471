#pragma once

#include "tests/support/GameSession.h"

// The touches that lead through home and the map. Each answers false when the game did not follow.
namespace game::hub {

// The guests on the map, by what they lead to.
enum class Guest { Photo, Balloons, MoreBalloons, MakeUp, Workshop, DressUp, Pool, BackSpa };

// Taps model 1 to 4 once.
void tapModel(GameSession& game, int model);
// From launch, through the logo and the choice of an unlocked model, to the map at rest.
[[nodiscard]] bool playToMap(GameSession& game, int model = 1);
// On the map: drags it until the guest is on screen, and answers where she is.
Vec2 scrollTo(GameSession& game, Guest guest);
// On the map: finds the guest and taps her. The scene change follows.
[[nodiscard]] bool visit(GameSession& game, Guest guest);
// Waits for the open dialog to arrive, and taps its yes or no.
void answerDialog(GameSession& game, bool yes);

}  // namespace game::hub
