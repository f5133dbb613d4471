#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/util/Prelude.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace game {

// Stands an empty node in for one whose files are bad. That has been logged, and the game goes on without the picture.
template <class T>
T* orBlank(T* created) {
  return created ? created : autorelease(makeRef<T>());
}

// Where a point of the design area lies on this screen.
Vec2 designPoint(Vec2 point);

// A picture at a point of its parent. Never null.
Sprite* addPicture(Node* parent, const std::string& picture, Vec2 position = {0, 0}, int zOrder = 0);
// The same at a point of the design area.
Sprite* addSprite(Node* parent, const std::string& picture, Vec2 point = {0, 0}, int zOrder = 0);
// The hint hand, named "tip", with its fingertip at a point of its parent.
Sprite* addPointingHand(Node* parent, Vec2 position, int zOrder = 0);
// An emitter that leaves when it is finished. Without `seconds` it emits for as long as its file says.
void addParticle(Node* parent, const std::string& path, Vec2 position, int zOrder = 0,
                 std::optional<float> seconds = {});

// Goes to `scale` and back to 1, for ever.
Action pulse(float scale, float secondsThere, float secondsBack);
// The paths <prefix>1.png to <prefix><count>.png.
std::vector<std::string> numberedFrames(const std::string& prefix, int count);

}  // namespace game
