/*
 * Plays sound through SDL_mixer. open() starts SDL's audio and opens the output before it creates
 * the mixer object, whose destructor closes both again. Music is a single streamed track, while
 * effects are decoded into a map by file name and played from there on numbered channels. An
 * effect therefore has to be loaded before it is played.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;  // 23 ms: a tap still sounds at once
constexpr int kForever = -1;
constexpr int kEveryChannel = -1;

// Expects 0 to 1, so 0.5 becomes 64 of SDL_mixer's 128. A negative level would only query the
// volume, not set it.
int toLevel(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Streams the music, and keeps each effect decoded once it has been asked for.
class Mixer : public AudioDevice {
 public:
  Mixer() { Mix_AllocateChannels(kChannels); }
  ~Mixer() override {
    // The sounds must be freed while the mixer is still open. Left to themselves, the members
    // would be destroyed only after this body had closed it.
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool playMusic(const std::string& file, bool loop) override {
    music_.reset(Mix_LoadMUS(file.c_str()));
    return music_ && Mix_PlayMusic(music_.get(), loop ? kForever : 0) == 0;
  }
  void stopMusic() override { music_.reset(); }
  void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
  double musicPosition() const override { return music_ ? Mix_GetMusicPosition(music_.get()) : 0; }
  void seekMusic(double position) override {
    // The position counts on through the rounds of a loop.
    const double length = Mix_MusicDuration(music_.get());
    // A position of 150 s in a track of 60 s becomes 30 s. When the length is unknown it is not
    // positive, and the track stays at its start.
    if (length > 0) Mix_SetMusicPosition(std::fmod(position, length));
  }
  void setMusicVolume(float volume) override { Mix_VolumeMusic(toLevel(volume)); }

  bool loadEffect(const std::string& file) override {
    auto& effect = effects_[file];
    // A failed load leaves an empty entry, so the next request tries the file again.
    if (!effect) effect.reset(Mix_LoadWAV(file.c_str()));
    return effect && effect->alen > 0;
  }
  void playEffect(int channel, const std::string& file, bool loop) override {
    // The map keeps ownership and drops no entry before the destructor, so the sound stays valid
    // for as long as a channel plays it.
    Mix_PlayChannel(channel, effects_[file].get(), loop ? kForever : 0);
  }
  void stopEffect(int channel) override { Mix_HaltChannel(channel); }
  bool isBusy(int channel) const override { return Mix_Playing(channel) != 0; }
  void setEffectsVolume(float volume) override { Mix_Volume(kEveryChannel, toLevel(volume)); }

 private:
  // Freeing a sound also stops it.
  struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
  };

  std::unique_ptr<Mix_Music, Free> music_;
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0)
    return std::make_unique<Mixer>();
  // The error is read before the subsystem is shut down, which might replace the message.
  logInfo("Playing without sound: %s", SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace engine
