/*
 * Lets a simulated toddler play at random and checks after each spree that the game can still be
 * played. A round visits the scenes at different depths: scripted steps lead to a stop, the
 * toddler plays there, the host is made willing again, and then the locks must open and a way out
 * must exist. afterFrame keeps the counts on which the time limits rest. A failed check throws a
 * Finding, which ends the run.
 */
#include "tests/monkey/Monkey.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/bridge/RewardManager.h"
#include "Classes/depends/component/runtimetool/tool_effect/LogicData.h"
#include "Classes/scene/logo/DefaultScene.h"
#include "Classes/scene/workshop/SewingStep.h"
#include "Classes/ui/JTLayer.h"
#include "Classes/ui/ScreenLock.h"
#include "engine/audio/Audio.h"
#include "engine/core/Events.h"
#include "engine/core/Random.h"
#include "tests/monkey/GrownUp.h"

namespace game {
namespace {

constexpr int kShortestSpree = 400, kLongestSpree = 3000;  // frames
constexpr int kLongestLock = 120, kLongestLoading = 600;   // frames for which she goes on trying
constexpr float kLongestWait = 30;
constexpr int kModelCount = 4;

// The game has no scene left, and has said so.
struct GameOver {};

bool isBetweenScenes() { return SceneManager::getInstance()->isBetweenScenes(); }

}  // namespace

// The seed picks the screen as well as the random numbers, so the same seed brings back the same
// setting.
Monkey::Monkey(unsigned seed, std::vector<std::string> scenes)
    : GameSession(kScreens[seed % std::size(kScreens)]), toddler_(*this, seed), scenes_(std::move(scenes)) {
  seedRandom(seed);
  // The flag adds 1 during a spree and 0 otherwise, so results of the scripted steps are not
  // counted.
  toolListener_ = listenToEvent(kLogicDone, [this](const Event&) { deeds_["tool results"] += toddlerPlays_; });
}

void Monkey::play(long frames) {
  while (frames_ < frames) {
    for (const Stop& stop : planRound()) {
      travelTo(stop);
      spree();
      calmDown();
      expectFreedom();
      expectWayOn();
      if (frames_ >= frames) break;
    }
  }
}

// Visits each scene once with the asset spoiled, then plays on at random for the given number of
// frames. Failures in the log are accepted here, but the log has to name the asset, and the game
// may end only if it says so.
void Monkey::playWithout(const std::string& asset, Damage damage, long frames) {
  if (!spoilAsset(asset, damage)) throw Finding{"there is no such asset"};
  // Only a device looks inside a sound.
  if (asset.ends_with(".mp3")) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Audio::instance().setDevice(AudioDevice::open());
  }
  spoiled_ = true;
  try {
    for (const std::string& scene : scenes_) {
      const tour::Leg* leg = tour::findLeg(scene);
      // All steps are done before the check, so the scene gets the chance to use the asset.
      travelTo({leg, leg ? leg->steps.size() : 0});
      expectFreedom();
      expectWayOn();
    }
    play(frames_ + frames);
  } catch (GameOver) {
    if (timesLogged("the game ends") == 0) throw Finding{"the game ends without a word"};
  }
  Audio::instance().setDevice(nullptr);
  // Only the file name is looked for: "a/b.png" gives "b.png", and a name without a slash is taken
  // whole, since npos + 1 is 0.
  if (timesLogged(asset.substr(asset.rfind('/') + 1)) == 0) throw Finding{"the log does not name " + asset};
}

void Monkey::report() const {
  for (const auto& [scene, frames] : framesByScene_)
    std::printf("%-10s %8ld frames, %8ld of them the toddler's\n", scene.c_str(), frames.all, frames.toddlers);
  for (const auto& [deed, count] : deeds_) std::printf("%8ld %s\n", count, deed.c_str());
}

std::string Monkey::whereabouts() const { return format("frame %ld, started at %s", frames_, stopName_.c_str()); }

void Monkey::afterFrame() {
  const tour::Leg* leg = tour::runningLeg();
  Frames& frames = framesByScene_[leg ? leg->name : isBetweenScenes() ? "(loading)" : kLogo];
  ++frames_;
  ++frames.all;
  frames.toddlers += toddlerPlays_;
  // Counts frames in a row. A single frame without a lock or a scene change sets it back to 0.
  framesHeld_ = ScreenLock::count() > 0 || isBetweenScenes() ? framesHeld_ + 1 : 0;
}

// Every step of every scene once. The scenes take turns, so that a short run too sees them all.
std::vector<Monkey::Stop> Monkey::planRound() {
  // Stops with the same turn keep the order in which they were added, so the scenes alternate.
  std::multimap<size_t, Stop> byTurn;
  for (const std::string& scene : scenes_) {
    const tour::Leg* leg = tour::findLeg(scene);
    // A scene with 3 steps has 4 stops, for 0 to 3 steps done. If the roll gives 2, they come in
    // the order 2, 3, 0, 1.
    const size_t stops = leg ? leg->steps.size() + 1 : 1, first = toddler_.roll(stops);
    for (size_t turn = 0; turn < stops; ++turn) byTurn.emplace(turn, Stop{leg, (first + turn) % stops});
  }
  std::vector<Stop> round;
  for (const auto& [turn, stop] : byTurn) round.push_back(stop);
  return round;
}

void Monkey::travelTo(const Stop& stop) {
  stopName_ = stop.leg ? format("%s after %zu steps", stop.leg->name.c_str(), stop.stepsDone) : kLogo;
  logInfo("monkey: %s", whereabouts().c_str());
  // So that there is something left to unlock.
  std::vector<std::string> earned;
  RewardManager::getInstance()->getAllRewardedId(&earned);
  for (const std::string& id : earned) RewardManager::getInstance()->unRewardById(id);

  if (stop.leg) {
    const bool arrived = stop.leg->playFromScratch(*this, stop.stepsDone, 1 + toddler_.roll(kModelCount));
    touchUp();
    // With a spoiled asset the script may fail, and play goes on from wherever it got to.
    expect(arrived || spoiled_, "the scripted steps fail");
  } else if (director().getRunningScene()) {
    director().replaceScene(DefaultScene::scene());
    runFrames(2);
  } else {
    launch();
  }
  expectOldScenesGone();
}

// The scripted steps count on a willing host.
void Monkey::calmDown() {
  host.interstitial = ScriptedHost::Interstitial::FailsToLoad;
  host.video = ScriptedHost::Video::Rewards;
  host.permission = ScriptedHost::Permission::Granted;
  host.network = true;
}

void Monkey::spree() {
  // Clears the host's record, so that countDeeds adds up this spree alone.
  host.forgetCalls();
  toddlerPlays_ = true;
  toddler_.changeTheHostsMind();
  for (const long end = frames_ + kShortestSpree + toddler_.roll(kLongestSpree - kShortestSpree); frames_ < end;) {
    // Remembers each layer once, by a weak pointer that does not keep it alive.
    // expectOldScenesGone uses the list after the next journey.
    if (JTLayer* layer = find<JTLayer>(); layer && std::ranges::count(layersSeen_, layer, &WeakPtr<Node>::get) == 0)
      layersSeen_.emplace_back(layer);
    toddler_.fidget();
    expectCleanLog();
    expectSilence();
    // Left to herself she would sooner or later escape, by the back key or by way of the background.
    if (framesHeld_ > (isBetweenScenes() ? kLongestLoading : kLongestLock)) expectFreedom();
  }
  toddlerPlays_ = false;
  countDeeds();
}

void Monkey::countDeeds() {
  ++deeds_["sprees"];
  deeds_["unlocks"] +=
      std::ranges::count_if(host.events(), [](auto& event) { return event.starts_with("RewaredAds"); });
  deeds_["videos asked for"] += host.timesCalled("RewardedAds.show");
  deeds_["photos"] += host.photos().size();
  deeds_["mails"] += host.mails().size();
  deeds_["alerts"] += host.alerts().size();
}

void Monkey::expectFreedom() {
  const auto isFree = [this] {
    // An open ad may be what holds the lock, so it is closed at each try.
    host.closeAd();
    return ScreenLock::count() == 0 && !isBetweenScenes();
  };
  const bool freed = runUntil(isFree, kLongestWait);
  expect(freed, isBetweenScenes() ? "the loading screen never ends" : "the screen stays locked");
}

// With no finger down only a running sewing machine has a reason to go on.
void Monkey::expectSilence() {
  // One looping effect is allowed while the machine plays movement "2", and none otherwise. A
  // change of scene counts as silent.
  const auto isSilent = [] {
    const Armature* machine = find<SewingStep>() ? find<Armature>() : nullptr;
    const size_t allowed = machine && machine->getMovement() == "2";
    return Audio::instance().loopingEffects().size() <= allowed || director().isChangingScene();
  };
  // Sounds that have just lost their finger get a moment to stop. After a failed wait at least one
  // effect is left, so front() is valid.
  if (Audio::instance().loopingEffects().empty() || runUntil(isSilent, 1)) return;
  expect(false, Audio::instance().loopingEffects().front() + " never stops");
}

void Monkey::expectWayOn() {
  const tour::Leg* leg = tour::runningLeg();
  if (!leg) {
    expect(runUntil(tour::runningLeg), "the logo never leaves");
  } else if (spoiled_) {
    // Either way out will do here, and finishing is tried only if the back key fails.
    expect(grown_up::backOut(*this, *leg) || grown_up::finish(*this, *leg), "there is no way out of " + leg->name);
  } else if (toddler_.roll(2) == 0) {
    expect(grown_up::backOut(*this, *leg), "the back key does not lead out of " + leg->name);
  } else {
    expect(grown_up::finish(*this, *leg), leg->name + " can no longer be finished");
  }
}

void Monkey::expectOldScenesGone() {
  // The exchange empties the list first, so the next spree starts a new one.
  for (const WeakPtr<Node>& layer : std::exchange(layersSeen_, {}))
    if (const Node* alive = layer) expect(false, format("%s outlives its scene", typeid(*alive).name()));
}

void Monkey::expectCleanLog() {
  const std::vector<std::string> failures = takeFailures();
  if (!spoiled_ && !failures.empty()) throw Finding{failures.front()};
  // Only a run with a spoiled asset may lose its last scene. GameOver then leads back to
  // playWithout, which looks for the word in the log.
  if (spoiled_ && director().hasNoScene()) throw GameOver{};
  if (director().hasNoScene()) throw Finding{"no scene is left"};
}

void Monkey::expect(bool condition, const std::string& otherwise) {
  expectCleanLog();  // first, since it is likely to tell the cause
  if (!condition) throw Finding{otherwise};
}

}  // namespace game
