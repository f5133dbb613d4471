/*
 * Plays a random voice line when one is due, then waits on the scene's clock before allowing
 * another.
 */
#include "Classes/scene/common/Sounds.h"

#include "engine/action/Actions.h"

namespace game {

void RandomVoice::speak() {
  constexpr float kPauseSeconds = 4;
  if (std::exchange(voiceReady, false)) PWAudioUtil::getInstance()->playRandomEffect(voiceFiles);
  scene_.runAction(act::after(kPauseSeconds, [this] { voiceReady = true; }));
}

}  // namespace game
