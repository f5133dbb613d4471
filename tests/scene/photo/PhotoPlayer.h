#pragma once

#include "tests/support/GameSession.h"

// Plays the photo booth with real touches, on any screen shape. A step answers whether it had its effect.
namespace game::photo {

inline constexpr int kEffectCount = 6;

// Waits until the buttons have arrived.
bool settle(GameSession& game);
// Taps a button and waits for what it sets moving.
void press(GameSession& game, const std::string& name);
// Whether a node of this name is to be seen.
bool isShown(const std::string& name);

// Friends 3 and 4 take a video first. Friend 0 is the puppy.
bool chooseFriend(GameSession& game, int number);
bool chooseBackground(GameSession& game, int number);
// Unfolds the bar if need be, and taps the effect's box.
bool toggleEffect(GameSession& game, int number);
// All six, and waits until they are in full swing.
bool toggleAllEffects(GameSession& game);

// Until the photo is on its card.
bool takePhoto(GameSession& game);
bool mailPhoto(GameSession& game);
bool closePhoto(GameSession& game);
// Taps Next. The scene change follows.
bool finish(GameSession& game);

}  // namespace game::photo
