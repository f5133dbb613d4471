#pragma once

#include <memory>
#include <string>

namespace engine {

// What makes the actual noise. Paths are of files that exist; a play call answers false when it cannot decode one.
class AudioDevice {
 public:
  static constexpr int kChannels = 32;

  // The machine's sound card, or null when it has none.
  static std::unique_ptr<AudioDevice> open();

  virtual ~AudioDevice() = default;

  virtual bool playMusic(const std::string& file, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void setMusicPaused(bool paused) = 0;
  // In seconds from the track's start.
  virtual double musicPosition() const = 0;
  virtual void seekMusic(double position) = 0;
  virtual void setMusicVolume(float volume) = 0;

  virtual bool loadEffect(const std::string& file) = 0;
  // Plays a loaded effect in place of whatever the channel was playing.
  virtual void playEffect(int channel, const std::string& file, bool loop) = 0;
  virtual void stopEffect(int channel) = 0;
  virtual bool isBusy(int channel) const = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
