#pragma once

#include "engine/rig/Armature.h"
#include "tests/support/Dragging.h"

// Plays the balloon game with real touches, on any screen shape. A step answers whether it had its effect.
namespace game::balloon {

// Balls are numbered from 1. These answer null when there is none.
HBSprite* findBall(int number);
HBSprite* findBalloon(int number);
// The model whose face shows above the hedge, or null.
Armature* modelInView();

// Brings the ball to the pipe, where the finger stays down.
bool holdAtPipe(GameSession& game, int number);
// Holds it there until its balloon is full, and lets go.
bool fill(GameSession& game, int number);
// Drags the full balloon into the box.
bool store(GameSession& game, int number, int frames = 12);
bool fillAndStoreAll(GameSession& game);

bool waitForBalloonInHand(GameSession& game);
// These throw the next balloon and wait until it has landed.
bool throwAt(GameSession& game, Vec2 target);
bool throwAtNextModel(GameSession& game);
bool throwWide(GameSession& game);
// Throws all that are left after the first.
bool fightToTheEnd(GameSession& game);

// Waits for the closing dialog; yes leads to the photo booth and no to another round.
bool answerDialog(GameSession& game, bool yes);

}  // namespace game::balloon
