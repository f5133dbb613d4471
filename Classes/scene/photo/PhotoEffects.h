#pragma once

#include <map>

#include "Classes/util/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

// The particle effects that can be switched on in the picture, numbered from 1 like their check boxes.
class PhotoEffects {
 public:
  // Switches an effect on or off, and answers whether that calls for a remark.
  bool playParticleSystem(Node& stage, int number);

 private:
  std::map<int, RefPtr<Node>> activeParticles;
};

}  // namespace game
