/*
 * Checks music and effects through the one Audio instance. Each test runs once with a working
 * driver and once with none, and mostly expects the same bookkeeping of states, paths and loops
 * from both. The fixture writes the sounds, opens the device after choosing the driver, and takes
 * the device away again at the end. Tests that depend on decoding a damaged file do that part only
 * with a device.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Ten seconds of 8-bit silence.
std::string waveFile() {
  // One byte per sample gives 80,000 bytes. Ten seconds is far longer than a test needs, so a
  // sound does not run out while its state is being checked.
  constexpr uint32_t kRate = 8000, kSamples = kRate * 10;
  // Copies the value as it lies in memory, which matches the little-endian WAV format on a
  // little-endian machine.
  const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
  // The first size leaves out its own eight bytes of the 44-byte header, hence 36 plus the data.
  // Two words hold a pair of 16-bit fields each: 0x10001 is PCM with one channel, 0x80001 is one
  // byte per frame with 8 bits per sample. The rate appears twice because bytes per second equal
  // samples per second here. Unsigned 8-bit sound is silent at 0x80.
  return "RIFF" + word(36 + kSamples) + "WAVEfmt " + word(16) + word(0x10001) + word(kRate) + word(kRate) +
         word(0x80001) + "data" + word(kSamples) + std::string(kSamples, '\x80');
}

// The parameter is the sound driver: one that works without a sound card, and one that does not exist.
class AudioTest : public EngineTest, public ::testing::WithParamInterface<std::string> {
 protected:
  AudioTest() {
    for (const char* name : {"tune.wav", "hum.wav", "pop.wav"}) writeFile(name, waveFile());
    // SDL reads this variable when its audio starts, so it must be set before the device is
    // opened.
    setenv("SDL_AUDIODRIVER", GetParam().c_str(), 1);
    auto device = AudioDevice::open();
    EXPECT_EQ(device != nullptr, hasDevice());
    audio_.setDevice(std::move(device));
  }
  // The Audio instance outlives the fixture, so the device must not stay behind for the next test.
  ~AudioTest() override { audio_.setDevice(nullptr); }

  static bool hasDevice() { return GetParam() == "dummy"; }

  Audio& audio_ = Audio::instance();
};

TEST_P(AudioTest, ResumesPausedMusicButNeverStoppedMusic) {
  audio_.playMusic("tune.wav");
  // An empty path is ignored: the tune goes on and its path is still reported below.
  audio_.playMusic("");
  audio_.pauseMusic();
  EXPECT_EQ(audio_.musicState(), Audio::MusicState::Paused);
  audio_.resumeMusic();
  EXPECT_EQ(audio_.musicState(), Audio::MusicState::Playing);
  EXPECT_EQ(audio_.musicPath(), "tune.wav");

  audio_.stopMusic();
  // Pausing must not turn stopped music into paused music, or the resume after it would start the
  // tune again.
  audio_.pauseMusic();
  audio_.resumeMusic();
  EXPECT_EQ(audio_.musicState(), Audio::MusicState::Stopped);
}

TEST_P(AudioTest, ALoopSurvivesAFloodOfEffectsAndStaleIds) {
  const SoundId hum = audio_.playEffect("hum.wav", true);
  const SoundId firstPop = audio_.playEffect("pop.wav");
  EXPECT_NE(hum, 0u);
  // Three times as many pops as there are channels, so channels must be reused, but the loop has
  // to keep its own.
  for (int i = 0; i < 3 * AudioDevice::kChannels; ++i) audio_.playEffect("pop.wav");
  // The first pop may have lost its channel by now. Its old id, like the empty ones, must not stop
  // whatever plays there today.
  for (const SoundId stale : {firstPop, 0u, kNoSound, audio_.playEffect("")}) audio_.stopEffect(stale);
  EXPECT_EQ(audio_.loopingEffects(), std::vector<std::string>{"hum.wav"});
  EXPECT_TRUE(audio_.isEffectPlaying("hum.wav"));

  audio_.stopEffect(hum);
  EXPECT_TRUE(audio_.loopingEffects().empty());
  EXPECT_TRUE(audio_.isEffectPlaying("pop.wav"));
  audio_.stopAllEffects();
  EXPECT_FALSE(audio_.isEffectPlaying("pop.wav"));
}

TEST_P(AudioTest, ABadSoundIsLoggedOnceAndNotPlayed) {
  std::vector<std::string> paths{"missing.mp3"};
  // Without a device only the missing file is tried.
  if (hasDevice())
    paths.insert(paths.end(), {writeFile("empty.mp3", ""), writeFile("garbage.mp3", "not a sound at all"),
                               writeFile("cut.wav", waveFile().substr(0, 30))});
  for (const std::string& path : paths) {
    EXPECT_EQ(audio_.playEffect(path), kNoSound) << path;
    audio_.playMusic(path);
    EXPECT_EQ(audio_.musicState(), Audio::MusicState::Stopped) << path;
    // One line comes from the effect and one from the music. Taking the failures below starts the
    // next path from zero.
    EXPECT_EQ(timesLogged(path), 2) << path;
    EXPECT_EQ(takeFailures().size(), 2u) << path;
  }
}

TEST_P(AudioTest, PlaysABakedMp3AndSurvivesItCutShortAnywhere) {
  const std::string path = "sound/model/home/title.mp3";
  audio_.playMusic(path);
  EXPECT_EQ(audio_.musicState(), Audio::MusicState::Playing);
  audio_.playEffect(path, true);
  EXPECT_TRUE(audio_.isEffectPlaying(path));
  // The cut files below have to be decoded, which takes a device.
  if (!hasDevice()) return;

  // What is left either plays as far as it goes, or is refused with one line.
  const std::string whole = files().read(path).value();
  for (const size_t size : {size_t{3}, size_t{100}, size_t{500}, size_t{1000}, whole.size() / 2}) {
    const std::string cut = writeFile(format("cut%zu.mp3", size), whole.substr(0, size));
    // Either outcome is allowed, but it must match the log: a real id with no line, or kNoSound
    // with exactly one.
    const bool effectRefused = audio_.playEffect(cut, true) == kNoSound;
    EXPECT_EQ(takeFailures().size(), effectRefused ? 1u : 0u) << cut;
    audio_.playMusic(cut);
    // An empty path is the sign of refusal, so refused music must also clear the path of the tune
    // that played before.
    EXPECT_EQ(takeFailures().size(), audio_.musicPath().empty() ? 1u : 0u) << cut;
  }
}

INSTANTIATE_TEST_SUITE_P(Driver, AudioTest, ::testing::Values("dummy", "absent"));

}  // namespace
}  // namespace engine
