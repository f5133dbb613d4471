#pragma once

#include "tests/scene/Tour.h"

// Takes over from the toddler, whatever state she has left the running scene in. Where no lock is up but a step can
// no longer be finished, this is what finds out. Both answer false when the scene does not let go.
namespace game::grown_up {

// Plays on until the scene leads to the next.
bool finish(GameSession& game, const tour::Leg& leg);
// Leaves by the back key, where that is a way out.
bool backOut(GameSession& game, const tour::Leg& leg);

}  // namespace game::grown_up
