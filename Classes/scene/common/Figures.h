#pragma once

#include "Classes/util/Prelude.h"
#include "engine/rig/Skeleton.h"

namespace game {

// The skeleton in an asset folder, playing an animation in a loop; null when its files are bad.
inline Skeleton* loadFigure(const std::string& folder, const std::string& animation) {
  Skeleton* skeleton = Skeleton::create(folder + "/skeleton.json", folder + "/skeleton.atlas");
  if (skeleton) skeleton->play(animation, true);
  return skeleton;
}

}  // namespace game
