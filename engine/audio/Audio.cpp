/*
 * Keeps the record of the music, the effect channels and the volumes, and passes requests on to
 * the sound device if there is one. A path is first resolved to a file, then handed to the device,
 * and only a sound that got through both is entered in the record. The record outlives the device:
 * sleep() notes the music's position and closes the device, and wake() rebuilds the sound from
 * what was noted. Volumes are sent again to every new device.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr const char* kUndecodable = "it is not a sound";

// The full path of a sound; empty when there is none.
std::string locate(const std::string& path) {
  if (path.empty()) return "";
  std::string file = files().resolve(path);
  if (file.empty()) logBadAsset(path, "there is no such file");
  return file;
}

}  // namespace

Audio& Audio::instance() { return lasting<Audio>(); }

// The old device must fall silent before it is replaced. The two volume calls look idle but carry
// the stored values over to the new device.
void Audio::setDevice(std::unique_ptr<AudioDevice> device) {
  stopMusic();
  stopAllEffects();
  device_ = std::move(device);
  setMusicVolume(musicVolume_);
  setEffectsVolume(effectsVolume_);
}

void Audio::sleep() {
  if (!device_) return;
  stopAllEffects();
  // The position has to be read before the device goes. Track, loop flag and state stay as they
  // are, for wake() to use.
  asleepAt_ = device_->musicPosition();
  device_.reset();
}

void Audio::wake() {
  // Taking the position out makes wake() do nothing unless a sleep() came before it, and nothing
  // the second time.
  const std::optional<double> position = std::exchange(asleepAt_, {});
  if (!position || !(device_ = AudioDevice::open())) return;
  // A paused track is also started first, then paused and moved to its old position, since a new
  // device has no music to pause.
  if (musicState_ != MusicState::Stopped && device_->playMusic(locate(musicPath_), musicLoops_)) {
    device_->setMusicPaused(musicState_ == MusicState::Paused);
    device_->seekMusic(*position);
  }
  setMusicVolume(musicVolume_);
  setEffectsVolume(effectsVolume_);
}

// Music is streamed, so all that can be done ahead is to see that it is there.
void Audio::preloadMusic(const std::string& path) { locate(path); }

void Audio::playMusic(const std::string& path, bool loop) {
  if (path.empty()) return;
  announce(path);
  // The old track ends before the new file is looked up, so a missing file leaves silence, not the
  // previous music.
  stopMusic();
  const std::string file = locate(path);
  if (file.empty()) return;
  // The record is filled in only after this, so a track that cannot be decoded leaves the state at
  // Stopped.
  if (device_ && !device_->playMusic(file, loop)) return logBadAsset(path, kUndecodable);
  musicPath_ = path;
  musicLoops_ = loop;
  musicState_ = MusicState::Playing;
}

void Audio::stopMusic() {
  if (device_) device_->stopMusic();
  musicPath_.clear();
  musicState_ = MusicState::Stopped;
}

void Audio::pauseMusic() { moveMusic(MusicState::Playing, MusicState::Paused); }

void Audio::resumeMusic() { moveMusic(MusicState::Paused, MusicState::Playing); }

// Acts only from the state `from`, so resuming cannot start stopped music, and pausing twice has
// no further effect.
void Audio::moveMusic(MusicState from, MusicState to) {
  if (musicState_ != from) return;
  musicState_ = to;
  if (device_) device_->setMusicPaused(to == MusicState::Paused);
}

void Audio::setMusicVolume(float volume) {
  // Holds the volume within 0 to 1. Written this way round, the comparison also turns a NaN into
  // 0.
  musicVolume_ = volume > 0 ? std::min(volume, 1.f) : 0;
  if (device_) device_->setMusicVolume(musicVolume_);
}

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = volume > 0 ? std::min(volume, 1.f) : 0;
  if (device_) device_->setEffectsVolume(effectsVolume_);
}

void Audio::preloadEffect(const std::string& path) { loadEffect(path); }

// Answers the resolved file, or an empty string when it is missing or the device refuses it.
// Without a device, being there is enough.
std::string Audio::loadEffect(const std::string& path) {
  std::string file = locate(path);
  if (file.empty() || !device_ || device_->loadEffect(file)) return file;
  logBadAsset(path, kUndecodable);
  return "";
}

SoundId Audio::playEffect(const std::string& path, bool loop) {
  if (path.empty()) return kNoSound;
  announce(path);
  const std::string file = loadEffect(path);
  if (file.empty()) return kNoSound;
  // A channel is picked only once the effect is known to load, so a failed request does not cut
  // off another sound.
  const int channel = leastNeededChannel();
  // Overwriting the entry also retires the previous effect's id, so a late stopEffect() with it
  // leaves the newcomer alone.
  channels_[channel] = {++lastId_, path, loop};
  if (device_) device_->playEffect(channel, file, loop);
  return lastId_;
}

bool Audio::isBusy(int channel) const { return channels_[channel].id != 0 && (!device_ || device_->isBusy(channel)); }

// An idle one if there is any, else the one with the oldest effect, sparing loops.
int Audio::leastNeededChannel() const {
  // Tuples compare from left to right, and false is less than true. If all channels are busy and
  // hold a loop with id 5 and plain effects from id 6 up, the one with id 6 gives way.
  const auto need = [this](int i) { return std::tuple(isBusy(i), channels_[i].loop, channels_[i].id); };
  int least = 0;
  for (int i = 1; i < AudioDevice::kChannels; ++i)
    if (need(i) < need(least)) least = i;
  return least;
}

void Audio::silence(int channel) {
  channels_[channel] = {};
  if (device_) device_->stopEffect(channel);
}

void Audio::stopEffect(SoundId id) {
  for (int i = 0; i < AudioDevice::kChannels; ++i)
    if (channels_[i].id == id) silence(i);
}

void Audio::stopAllEffects() {
  for (int i = 0; i < AudioDevice::kChannels; ++i) silence(i);
}

bool Audio::isEffectPlaying(const std::string& path) const {
  // An effect that has run out leaves its path in the channel, so a matching path alone does not
  // prove that it plays.
  for (int i = 0; i < AudioDevice::kChannels; ++i)
    if (channels_[i].path == path && isBusy(i)) return true;
  return false;
}

std::vector<std::string> Audio::loopingEffects() const {
  std::vector<std::string> paths;
  // No check for busy channels is needed: a loop does not run out, and stopping or replacing it
  // rewrites its entry.
  for (const Channel& channel : channels_)
    if (channel.loop) paths.push_back(channel.path);
  return paths;
}

void Audio::announce(const std::string& path) const {
  if (observer_) observer_(path);
}

}  // namespace engine
