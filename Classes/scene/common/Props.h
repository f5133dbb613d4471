#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/util/Prelude.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace game {

// Z orders above everything else in a layer, and above every bone of an armature.
inline constexpr int kTopmostZ = 32767, kAboveBonesZ = 65534;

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
// Has a hand show the way from one point to another, again and again.
Action showTheWay(Vec2 from, Vec2 to, float secondsThere, float secondsHidden);

// An emitter that leaves when it is finished. Without `seconds` it emits for as long as its file says. Null when that
// file is bad.
ParticleSystem* createParticle(const std::string& path, std::optional<float> seconds = {});
// The same at a point of its parent.
ParticleSystem* addParticle(Node* parent, const std::string& path, Vec2 position, int zOrder = 0,
                            std::optional<float> seconds = {});

// Goes to `scale` and back to `restScale`, for ever.
Action pulse(float scale, float secondsThere, float secondsBack, float restScale = 1);
// The paths <prefix>1.png to <prefix><count>.png.
std::vector<std::string> numberedFrames(const std::string& prefix, int count);

}  // namespace game
