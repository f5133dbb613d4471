#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Names one playing of an effect. It is never 0, which callers keep for "none yet".
using SoundId = std::uint32_t;
inline constexpr SoundId kNoSound = 0xFFFFFFFF;

// One music track and many effects. Until it is given a device it is silent, but keeps its books just the same.
// An empty path or an unknown id does nothing; a file that is missing or cannot be decoded is logged.
class Audio {
 public:
  enum class MusicState { Stopped, Playing, Paused };
  using Observer = std::function<void(const std::string& path)>;

  static Audio& instance();

  // Stops everything and plays on `device` from now on; null is silence.
  void setDevice(std::unique_ptr<AudioDevice> device);
  // An open sound card is fed silence for ever. sleep() closes it, ending all effects; wake() opens it again with the
  // music where it was.
  void sleep();
  void wake();

  void preloadMusic(const std::string& path);
  void playMusic(const std::string& path, bool loop = true);
  void stopMusic();
  void pauseMusic();
  // Continues paused music. Stopped music stays stopped.
  void resumeMusic();
  void setMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  MusicState musicState() const { return musicState_; }
  // The track that is playing or paused, else empty.
  const std::string& musicPath() const { return musicPath_; }

  void preloadEffect(const std::string& path);
  // Answers kNoSound when nothing was started.
  SoundId playEffect(const std::string& path, bool loop = false);
  void stopEffect(SoundId id);
  void stopAllEffects();
  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }
  // Without a device nothing runs out: an effect counts as playing until it is stopped or its channel is needed.
  bool isEffectPlaying(const std::string& path) const;
  std::vector<std::string> loopingEffects() const;

  // Hears of every track and effect that is asked for, whether or not its file exists.
  void setObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  struct Channel {
    SoundId id = 0;
    std::string path;
    bool loop = false;
  };

  std::string loadEffect(const std::string& path);
  bool isBusy(int channel) const;
  int leastNeededChannel() const;
  void silence(int channel);
  void moveMusic(MusicState from, MusicState to);
  void announce(const std::string& path) const;

  std::unique_ptr<AudioDevice> device_;
  std::array<Channel, AudioDevice::kChannels> channels_;
  SoundId lastId_ = 0;
  std::string musicPath_;
  bool musicLoops_ = false;
  std::optional<double> asleepAt_;  // the music's position
  MusicState musicState_ = MusicState::Stopped;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  Observer observer_;
};

}  // namespace engine
