#pragma once

#include "Classes/scene/workshop/Design.h"
#include "tests/support/Dragging.h"

// Plays the workshop with real touches, on any screen shape. A step answers whether it had its effect.
namespace game::workshop {

// The button that ends the step or closes the picker; null while none is to be seen.
Node* nextButton();
// Waits for that button and taps it.
bool tapNext(GameSession& game);

// Carries the tape from the table to the pulsing dot.
bool layTape(GameSession& game);
// Pulls its head past the second dot and lets go; the measurement is counted half a second later.
bool pullTape(GameSession& game);
bool measure(GameSession& game);

// These leave their picker open. Tapping a locked fabric starts its video instead.
bool swipeToStyle(GameSession& game, int style);
bool tapFabric(GameSession& game, int colour);

// Puts the finger down on the tool, for the next two. Creases count from 1.
bool pickUpTool(GameSession& game);
bool sprayCrease(GameSession& game, int crease);
bool ironCrease(GameSession& game, int crease);
bool spray(GameSession& game);
bool iron(GameSession& game);

// With the finger down, a straight stroke to the pulsing dot.
bool cutToNextDot(GameSession& game, int frames = 12);
bool cut(GameSession& game, int framesPerStroke = 12);

// Taps the knob and waits for the machine to run.
bool startMachine(GameSession& game);
// Keeps the lane under the needle until the seam is finished or the time is up. False when a stitch went astray.
bool steer(GameSession& game, float seconds = 30);
// Turns the lane away until the pop-up is up.
bool steerAstray(GameSession& game);
bool tryAgain(GameSession& game);

bool takePhoto(GameSession& game);
bool closePhoto(GameSession& game);

enum class Step { Measure, Style, Fabric, Spray, Iron, Cut, Sew, Show };
// Plays the step that has just begun, and leads on.
bool playStep(GameSession& game, Step step, Design design);
// From the scene's arrival until that step has begun.
bool playUpTo(GameSession& game, Step step, Design design = {});

}  // namespace game::workshop
