#pragma once

#include "Classes/bridge/PWAudioUtil.h"
#include "engine/scene/Node.h"

namespace game {

inline void playMusic(const std::string& path) { PWAudioUtil::getInstance()->playBackGroundMusic(path); }
inline SoundId playSound(const std::string& path) { return PWAudioUtil::getInstance()->playEffect(path); }
inline SoundId loopSound(const std::string& path) { return PWAudioUtil::getInstance()->playEffect(path, true); }
inline void stopSound(SoundId id) { PWAudioUtil::getInstance()->stopEffectBySoundId(id); }

// Praise picked at random, and rationed so that the model does not talk over herself.
class RandomVoice {
 public:
  // It is a member of `scene`, on whose time the pauses run.
  explicit RandomVoice(Node& scene) : scene_(scene) {}

  // Speaks if she is ready. Either way she then is not, until the earliest pause still running has ended.
  void speak();

  std::vector<std::string> voiceFiles;

 private:
  Node& scene_;
  bool voiceReady = true;
};

}  // namespace game
