#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

namespace engine {

// The sound that a layout gives to one of its nodes, as that node's child "<name>_Audio". It plays only when told to.
class AudioComponent : public Node {
 public:
  explicit AudioComponent(std::string sound) : sound_(std::move(sound)) {}

  void play() const { Audio::instance().playEffect(sound_); }

 private:
  std::string sound_;
};

}  // namespace engine
