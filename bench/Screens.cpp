// The real game, played by touch from the logo to a photo: what its screens cost to draw, to build and to keep.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>

#include "bench/Bench.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "tests/scene/Tour.h"

namespace game {
namespace {

constexpr int kTours = 5;
constexpr int kFramesPerSample = 5;  // only these are rasterised, or a tour would take minutes
// With one frame in five sampled, a stretch of 12 spans 60 frames.
constexpr size_t kSamplesPerStretch = 12;

double milliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  // The file is read word by word; a name there ends in a colon and its value in kB follows. A
  // missing field reads as 0.
  for (std::string word; status >> word;)
    if (word == field + ":") status >> kilobytes;
  return kilobytes / 1024;
}

// The highest median of any second's frames: the screen at its busiest, but not one hiccup.
double busiest(const std::vector<double>& samples) {
  double highest = 0;
  // Only full stretches count: of 30 samples the last 6 are ignored, and fewer than 12 give 0.
  for (size_t first = 0; first + kSamplesPerStretch <= samples.size(); first += kSamplesPerStretch) {
    std::vector stretch(samples.begin() + first, samples.begin() + first + kSamplesPerStretch);
    std::ranges::sort(stretch);
    highest = std::max(highest, stretch[kSamplesPerStretch / 2]);
  }
  return highest;
}

// Plays the game while timing each frame under the name of the running leg of the tour.
// afterFrame() closes one measurement and opens the next, and record() files it. stopTiming()
// prints the results and ends the measuring for good.
class TimedSession : public GameSession {
 public:
  explicit TimedSession(Window& window) : window_(window) { renderer().setScreenEnabled(true); }

  void stopTiming() {
    // With this off, afterFrame() returns at once and cannot switch the screen on again.
    timing_ = false;
    renderer().setScreenEnabled(false);
    for (const auto& [name, times] : frameTimes_)
      std::printf("screen_%s %.2f ms/frame\n", name.c_str(), busiest(times));
    for (const auto& [name, time] : buildTimes_) std::printf("build_%s %.0f ms\n", name.c_str(), time);
  }

 private:
  void afterFrame() override {
    if (!timing_) return;
    const bool sampled = !renderer().isDropping();
    if (sampled) {
      // A sampled frame includes the device's work and presenting in its time, so both come before
      // the clock is read.
      renderer().waitForDevice();
      window_.present();
    }
    record(milliseconds() - frameStart_, sampled);
    // This choice applies to the coming frame, so it follows the recording of the present one.
    renderer().setScreenEnabled(director().getStepCount() % kFramesPerSample == 0);
    // The clock restarts last, which keeps the bookkeeping out of the next frame's time.
    frameStart_ = milliseconds();
  }

  void record(double time, bool sampled) {
    // A scene is built in the slowest frame between the last one and itself.
    if (SceneManager::getInstance()->isBetweenScenes()) {
      // Unsampled frames count here too, since building a scene does not depend on rasterising.
      slowestBetween_ = std::max(slowestBetween_, time);
      return;
    }
    const tour::Leg* leg = tour::runningLeg();
    const std::string name = leg ? leg->name : "logo";
    if (sampled) frameTimes_[name].push_back(time);
    // Only the first frame of a leg sets its build time; later ones find the name taken. The logo
    // belongs to no leg and gets none.
    if (leg) buildTimes_.try_emplace(name, slowestBetween_);
    slowestBetween_ = 0;
  }

  Window& window_;
  bool timing_ = true;
  double frameStart_ = milliseconds(), slowestBetween_ = 0;
  std::map<std::string, std::vector<double>> frameTimes_;
  std::map<std::string, double> buildTimes_;
};

}  // namespace

bool measureScreens(Window& window, double millisecondsSoFar) {
  const double start = milliseconds();
  // SDL reads this variable when audio is opened, so it must be set first. The dummy driver needs
  // no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio::instance().setDevice(AudioDevice::open());
  TimedSession game(window);
  game.launch();
  std::printf("first_frame %.0f ms\n", millisecondsSoFar + milliseconds() - start);

  std::string stuckAt;
  for (int round = 1; round <= kTours && stuckAt.empty(); ++round) {
    // An empty answer means the tour was completed; otherwise it names the place where play
    // stopped, and the loop ends after this round's figures.
    stuckAt = tour::playAll(game);
    // Only the first tour is timed. The later ones show whether memory keeps growing when the same
    // screens are visited again.
    if (round == 1) game.stopTiming();
    std::printf("memory_after_tour_%d %.0f MB\n", round, megabytes("VmRSS"));
    goTo(&SceneEnterController::enterHomeScene);
  }
  // VmHWM is the peak resident size of the whole process, so it covers all the tours.
  std::printf("memory_peak %.0f MB\n", megabytes("VmHWM"));
  if (!stuckAt.empty()) logError("poolparty-bench: the tour is stuck at %s", stuckAt.c_str());
  Audio::instance().setDevice(nullptr);
  return stuckAt.empty();
}

}  // namespace game
