#pragma once

#include <string>
#include <vector>

#include "Classes/util/Prelude.h"
#include "Classes/util/Service.h"
#include "engine/audio/Audio.h"

namespace game {

inline constexpr const char* KEY_ALL_AUDIO = "AllAudio";
inline constexpr const char* KEY_VOICE_AUDIO = "VoiceAudio";
inline constexpr const char* KEY_BG_MUSIC = "BgMusic";
inline constexpr const char* KEY_EFFECT_MUSIC = "EffectMusic";
inline constexpr const char* KEY_BG_VOLUME = "BgVolume";
inline constexpr const char* KEY_EFFECT_VOLUME = "EffectVolume";

// Plays all of the game's music and effects, under switches and volumes that survive a restart.
class PWAudioUtil final : public Service<PWAudioUtil> {
 public:
  PWAudioUtil();

  void loadAudioConfig();
  void saveAudioConfig();
  void exitStopAndSaveConfig();

  // Loops the track, unless it is the one already asked for. While audio is off the wish is only remembered.
  void playBackGroundMusic(const std::string& path);
  void stopBackGroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void preloadBackgroundMusic(const std::string& path);

  // These answer kNoSound while effects are switched off.
  SoundId playEffect(const std::string& path, bool loop = false);
  SoundId playEffectWithStop(const std::string& path, bool loop, SoundId soundId);
  void playRandomEffect(const std::vector<std::string>& paths);
  void stopEffectBySoundId(SoundId soundId);
  // Effects are told apart by id only, so this stops nothing.
  void stopEffectByPath(const std::string& /*path*/) {}
  void stopAllEffect();
  void preloadEffect(const std::string& path);

  // The master switch stops and starts the sound; the voice switch only mutes it.
  void switchAllAudio();
  void switchAllAudioByVoice();
  bool getAudioState() const { return allAudioOn_ && voiceOn_; }

  void closeAllAudio();
  void closeBgMusic();
  void closeAllEffect();
  void openAllAudio();
  void openBgMusic();
  void openAllEffect();

  // Volumes run from 0 to 1. They are ignored while muted, and stored with the next change of a switch.
  void setBgMusicVolume(float volume);
  void setEffectMusicVolume(float volume);

 private:
  bool musicAllowed() const { return allAudioOn_ && musicOn_; }
  bool effectsAllowed() const { return allAudioOn_ && effectsOn_; }
  void setSwitch(bool& audioSwitch, bool on);
  void setVolume(float& field, float volume);
  void applyVolumes();
  void startMusic();

  bool allAudioOn_ = true;
  bool voiceOn_ = true;
  bool musicOn_ = true;
  bool effectsOn_ = true;
  std::string musicPath_;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

}  // namespace game
