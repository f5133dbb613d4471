#pragma once

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Easing.h"
#include "engine/render/Texture.h"

//     hand->runAction(act::forever(act::sequence({act::moveBy(0.5f, {0, 20}, Ease::InOut), act::delay(1)})));
namespace engine::act {

// The general form: `begin` looks at the node and answers the function that applies a progress from 0 to 1.
using Apply = std::function<void(float progress)>;
Action tween(float seconds, Ease ease, std::function<Apply(Node&)> begin);

// The "to" actions end exactly on their goal. moveBy and jumpBy add to whatever else moves the node meanwhile.
Action moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
Action moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Action scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
Action scaleBy(float seconds, float factor, Ease ease = Ease::Linear);
// Turns the shorter way round.
Action rotateTo(float seconds, float degrees, Ease ease = Ease::Linear);
Action rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
Action fadeTo(float seconds, uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
// For a ProgressBar.
Action progressTo(float seconds, float percentage);
// For a Sprite, which keeps the last frame.
Action animate(std::vector<SpriteFrame> frames, float secondsPerFrame);
Action animateFiles(const std::vector<std::string>& paths, float secondsPerFrame);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action callWithNode(std::function<void(Node&)> callback);
// A delay and then a call.
Action after(float seconds, std::function<void()> callback);
Action place(Vec2 position);
Action show();
Action hide();
// Steps that follow it at once in a sequence still run.
Action removeSelf();

Action sequence(std::vector<Action> steps);
// Runs all at the same time, and lasts as long as the longest.
Action together(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

}  // namespace engine::act
