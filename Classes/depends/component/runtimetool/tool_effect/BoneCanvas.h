#pragma once

#include "Classes/depends/component/scribble/ScribbleArmatureNode.h"

// What the logics do with a canvas that is a bone's display.
namespace game {

// Gives the bone an empty canvas of the target's size in place of its picture. Null when the target cannot be loaded.
ScribbleArmatureNode* installCanvas(Bone& bone, const std::string& target, const std::string& brush);
// Covers the canvas with the whole target picture, and goes on with `brush`.
void coatCanvas(ScribbleArmatureNode& canvas, const std::string& target, const std::string& brush);
// False for null, and for a canvas that its bone has let go.
bool isOnItsBone(const ScribbleArmatureNode* canvas);
// A stroke between two world points, wherever the model has moved to. Nothing happens unless it is on its bone.
void paintStroke(ScribbleArmatureNode* canvas, Vec2 from, Vec2 to);
// Fades the paint away and leaves the canvas empty. During a fade it starts again.
void fadeCanvasOut(ScribbleArmatureNode& canvas, float seconds);
// Bone displays are not on stage, where actions run. This puts one there for as long as `actor`, which is the display
// or one of its children, takes over the action.
void runOnDisplay(Node& display, Node& actor, Action action);

}  // namespace game
