/*
 * Puts the saved switches and volumes between the game and the engine's Audio. playBackGroundMusic
 * and playEffect test the master switch together with the one for music or effects, while the
 * voice switch acts only through the volumes that applyVolumes sends. setSwitch writes all six
 * settings at each change; setVolume reaches the engine at once but writes nothing. musicPath_
 * remembers the last track asked for, so that it can be started later.
 */
#include "Classes/bridge/PWAudioUtil.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Settings.h"

namespace game {
namespace {

Audio& audio() { return Audio::instance(); }

}  // namespace

PWAudioUtil::PWAudioUtil() { loadAudioConfig(); }

void PWAudioUtil::loadAudioConfig() {
  allAudioOn_ = settings().getBool(KEY_ALL_AUDIO, true);
  voiceOn_ = settings().getBool(KEY_VOICE_AUDIO, true);
  musicOn_ = settings().getBool(KEY_BG_MUSIC, true);
  effectsOn_ = settings().getBool(KEY_EFFECT_MUSIC, true);
  musicVolume_ = settings().getFloat(KEY_BG_VOLUME, 1);
  effectsVolume_ = settings().getFloat(KEY_EFFECT_VOLUME, 1);
  applyVolumes();
}

void PWAudioUtil::saveAudioConfig() {
  settings().set(KEY_ALL_AUDIO, allAudioOn_);
  settings().set(KEY_VOICE_AUDIO, voiceOn_);
  settings().set(KEY_BG_MUSIC, musicOn_);
  settings().set(KEY_EFFECT_MUSIC, effectsOn_);
  settings().set(KEY_BG_VOLUME, musicVolume_);
  settings().set(KEY_EFFECT_VOLUME, effectsVolume_);
  settings().flush();
}

void PWAudioUtil::exitStopAndSaveConfig() {
  stopAllEffect();
  stopBackGroundMusic();
  saveAudioConfig();
}

void PWAudioUtil::playBackGroundMusic(const std::string& path) {
  // The path is stored before either test, so a track refused while music is off is still known to
  // startMusic. Asking for the same path twice in a row ends at the comparison, and the playing
  // track is not restarted.
  if (std::exchange(musicPath_, path) == path || !musicAllowed()) return;
  stopBackGroundMusic();
  startMusic();
}

void PWAudioUtil::startMusic() {
  if (!musicPath_.empty()) audio().playMusic(musicPath_);
}

// musicPath_ stays as it is, so switching the master off and on again starts the same track.
void PWAudioUtil::stopBackGroundMusic() { audio().stopMusic(); }
void PWAudioUtil::pauseBackgroundMusic() { audio().pauseMusic(); }

void PWAudioUtil::resumeBackgroundMusic() {
  if (musicAllowed()) audio().resumeMusic();
}

void PWAudioUtil::preloadBackgroundMusic(const std::string& path) { audio().preloadMusic(path); }

SoundId PWAudioUtil::playEffect(const std::string& path, bool loop) {
  return effectsAllowed() ? audio().playEffect(path, loop) : kNoSound;
}

SoundId PWAudioUtil::playEffectWithStop(const std::string& path, bool loop, SoundId soundId) {
  // The old sound goes first, so that the two do not overlap.
  if (effectsAllowed()) stopEffectBySoundId(soundId);
  return playEffect(path, loop);
}

void PWAudioUtil::playRandomEffect(const std::vector<std::string>& paths) {
  // An empty list has no valid index to draw.
  if (paths.empty()) return;
  const int index = randomBelow(static_cast<int>(paths.size()));
  logInfo("================>index:%d", index);
  playEffect(paths[index]);
}

void PWAudioUtil::stopEffectBySoundId(SoundId soundId) { audio().stopEffect(soundId); }
void PWAudioUtil::stopAllEffect() { audio().stopAllEffects(); }
void PWAudioUtil::preloadEffect(const std::string& path) { audio().preloadEffect(path); }

void PWAudioUtil::switchAllAudio() {
  setSwitch(allAudioOn_, !allAudioOn_);
  if (allAudioOn_) return startMusic();
  stopBackGroundMusic();
  stopAllEffect();
}

void PWAudioUtil::switchAllAudioByVoice() {
  setSwitch(voiceOn_, !voiceOn_);
  applyVolumes();
}

void PWAudioUtil::closeAllAudio() {
  closeBgMusic();
  closeAllEffect();
  setSwitch(allAudioOn_, false);
}

void PWAudioUtil::closeBgMusic() {
  stopBackGroundMusic();
  // Forgetting the track lets the same path count as new once music is opened again.
  musicPath_.clear();
  setSwitch(musicOn_, false);
}

void PWAudioUtil::closeAllEffect() {
  stopAllEffect();
  setSwitch(effectsOn_, false);
}

void PWAudioUtil::openAllAudio() {
  // Set directly, because the two calls below save every switch anyway.
  allAudioOn_ = true;
  openBgMusic();
  openAllEffect();
}

void PWAudioUtil::openBgMusic() { setSwitch(musicOn_, true); }
void PWAudioUtil::openAllEffect() { setSwitch(effectsOn_, true); }
void PWAudioUtil::setBgMusicVolume(float volume) { setVolume(musicVolume_, volume); }
void PWAudioUtil::setEffectMusicVolume(float volume) { setVolume(effectsVolume_, volume); }

void PWAudioUtil::setSwitch(bool& audioSwitch, bool on) {
  audioSwitch = on;
  saveAudioConfig();
}

void PWAudioUtil::setVolume(float& field, float volume) {
  if (!voiceOn_) return;
  // Values out of range are pulled to the nearer end: 1.5 becomes 1 and -0.2 becomes 0.
  field = std::clamp(volume, 0.f, 1.f);
  applyVolumes();
}

void PWAudioUtil::applyVolumes() {
  // Muting sends 0 but leaves the fields alone, so a music volume of 0.4 comes back when voiceOn_
  // is true again.
  audio().setMusicVolume(voiceOn_ ? musicVolume_ : 0);
  audio().setEffectsVolume(voiceOn_ ? effectsVolume_ : 0);
}

}  // namespace game
