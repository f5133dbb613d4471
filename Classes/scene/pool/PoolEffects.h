#pragma once

#include <string>

#include "Classes/scene/common/Props.h"
#include "Classes/ui/JTLayer.h"

namespace game {

// A second of sparkle above everything, where something has been cleaned or decorated.
inline void playParticle(JTLayer& scene, const std::string& path, Vec2 position) {
  constexpr int kAboveToolbar = 100;
  addParticle(scene.getUILayer(), path, position, kAboveToolbar, 1.0f);
}

// The beat of the arrows that show where to go.
inline Action arrowPulse() { return pulse(0.8f, 0.5f, 0.5f); }

}  // namespace game
