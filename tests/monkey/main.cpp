// Takes a toddler to a random step of each scene in turn and lets her loose. Fails on anything in the log that is a
// failure, and on a screen lock or loading screen that never ends.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <map>

#include "Classes/bridge/RewardManager.h"
#include "Classes/ui/ScreenLock.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "tests/monkey/Toddler.h"
#include "tests/scene/Tour.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr int kShortestSpree = 400, kLongestSpree = 2400;  // frames
constexpr int kFramesOfImpatience = 120;
constexpr float kLongestWait = 30;

class Monkey : public GameSession {
 public:
  explicit Monkey(unsigned seed)
      : GameSession(kScreens[seed % std::size(kScreens)]), toddler_(*this, seed), turn_(seed) {
    seedRandom(seed);
  }

  // These answer what went wrong; nothing when all is well.
  std::string play(long frames, const tour::Leg* onlyLeg) {
    while (frames_ < frames) {
      const tour::Leg& leg = onlyLeg ? *onlyLeg : tour::legs()[turn_++ % tour::legs().size()];
      const int steps = toddler_.roll(leg.steps.size());
      logInfo("monkey: frame %ld, %s before \"%s\"", frames_, leg.name.c_str(), leg.steps[steps].name);
      calmDown();
      if (!leg.playFromScratch(*this, steps, 1 + toddler_.roll(4))) return "the way into " + leg.name + " failed";
      if (const std::string problem = spree(); !problem.empty()) return problem + ", after entering " + leg.name;
    }
    return "";
  }

  // With one asset emptied the game may do anything but crash or keep quiet about it.
  std::string playWithout(const std::string& asset, const tour::Leg& leg) {
    const fs::path copy = scratchFolder() + "assets";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(files().assetRoot())) {
      if (entry.is_directory()) continue;
      const fs::path link = copy / entry.path().lexically_relative(files().assetRoot());
      fs::create_directories(link.parent_path());
      fs::create_symlink(fs::absolute(entry.path()), link);
    }
    fs::remove(copy / asset);
    std::ofstream(copy / asset).flush();
    files().setAssetRoot(copy);
    static_cast<void>(leg.playFromScratch(*this, leg.steps.size() - 1));
    for (int whims = 0; whims < 40 && !director().hasNoScene(); ++whims) toddler_.fidget();
    return timesLogged(fs::path(asset).filename()) > 0 ? "" : "the log does not name " + asset;
  }

  void report() const {
    for (const auto& [scene, frames] : framesByScene_) std::printf("%-10s %ld frames\n", scene.c_str(), frames);
  }
  long frames() const { return frames_; }

 private:
  void afterFrame() override {
    ++frames_;
    const tour::Leg* leg = tour::runningLeg();
    ++framesByScene_[leg ? leg->name : "(between)"];
    framesLocked_ = ScreenLock::count() > 0 ? framesLocked_ + 1 : 0;
  }

  std::string spree() {
    for (const long end = frames_ + kShortestSpree + toddler_.roll(kLongestSpree - kShortestSpree); frames_ < end;) {
      toddler_.fidget();
      if (const auto failures = takeFailures(); !failures.empty()) return failures.front();
      // Left to herself she would sooner or later escape a lasting lock by the back key.
      if (framesLocked_ > kFramesOfImpatience && !waitUntilFree()) break;
    }
    if (director().hasNoScene()) return "no scene is left";
    if (waitUntilFree()) return "";
    saveShot("monkey");
    return ScreenLock::count() > 0 ? "the screen stays locked" : "the loading screen never ends";
  }

  bool waitUntilFree() {
    const auto isFree = [this] {
      if (host.isAdOpen()) host.closeAd();
      return ScreenLock::count() == 0 && !SceneManager::getInstance()->isBetweenScenes();
    };
    return runUntil(isFree, kLongestWait);
  }

  // The scripted steps count on a willing host, and the toddler on something left to unlock.
  void calmDown() {
    host.interstitial = ScriptedHost::Interstitial::FailsToLoad;
    host.video = ScriptedHost::Video::Rewards;
    host.permission = ScriptedHost::Permission::Granted;
    host.network = true;
    host.forgetCalls();
    std::vector<std::string> earned;
    RewardManager::getInstance()->getAllRewardedId(&earned);
    for (const std::string& id : earned) RewardManager::getInstance()->unRewardById(id);
  }

  Toddler toddler_;
  size_t turn_;
  long frames_ = 0, framesLocked_ = 0;
  std::map<std::string, long> framesByScene_;
};

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  unsigned seed = 1;
  long frames = 20'000;
  std::string scene, spoiled;
  std::vector<std::string> scenes;
  for (const auto& leg : game::tour::legs()) scenes.push_back(leg.name);

  CLI::App parser("Plays the game like a toddler. POOLPARTY_VERBOSE=1 shows the log.");
  parser.add_option("--seed", seed, "The same seed gives the same run");
  parser.add_option("--frames", frames, "Play at least this many frames");
  auto* sceneOption = parser.add_option("--scene", scene, "Enter only this scene")->check(CLI::IsMember(scenes));
  parser.add_option("--spoil", spoiled, "Play the scene through once with this asset emptied")->needs(sceneOption);
  CLI11_PARSE(parser, argc, argv);

  game::Monkey monkey(seed);
  const auto* leg = game::tour::findLeg(scene);
  const std::string problem = spoiled.empty() ? monkey.play(frames, leg) : monkey.playWithout(spoiled, *leg);
  monkey.report();
  if (!problem.empty()) std::printf("Seed %u, frame %ld: %s\n", seed, monkey.frames(), problem.c_str());
  return problem.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
