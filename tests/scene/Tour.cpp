/*
 * Holds the table of the game's scenes and the steps that play each of them, and runs it in two
 * ways. playAll launches the game once and follows it from leg to leg, relying on each leg's last
 * step to bring up the next scene. playFromScratch jumps straight into one scene and plays only
 * its first steps. Both stop at the first step that answers false.
 */
#include "tests/scene/Tour.h"

#include <algorithm>

#include "Classes/scene/backspa/BackSpaScene.h"
#include "Classes/scene/balloon/WaterBalloonScene.h"
#include "Classes/scene/dressup/DressUpScene.h"
#include "Classes/scene/home/HomeScene.h"
#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/scene/map/MapScene.h"
#include "Classes/scene/photo/PhotoScene.h"
#include "Classes/scene/pool/CleanPoolScene.h"
#include "Classes/scene/workshop/BikiniDesignScene.h"
#include "Classes/util/Callback.h"
#include "tests/scene/backspa/BackSpaPlayer.h"
#include "tests/scene/balloon/BalloonPlayer.h"
#include "tests/scene/dressup/DressUpPlayer.h"
#include "tests/scene/hub/HubPlayer.h"
#include "tests/scene/makeup/MakeUpPlayer.h"
#include "tests/scene/photo/PhotoPlayer.h"
#include "tests/scene/pool/PoolPlayer.h"
#include "tests/scene/workshop/WorkshopPlayer.h"

namespace game::tour {
namespace {

using Go = SceneEnterController;

// The scene's class is what tells the leg apart: it counts as running as soon as a node of that
// class is found.
template <class Screen>
Leg leg(const char* name, SceneEntry entry, std::vector<Step> steps) {
  return {name, entry, [] { return GameSession::find<Screen>() != nullptr; }, std::move(steps)};
}

// A step that plays a player's function with further arguments.
template <class Play, class... Args>
Step step(const char* name, Play play, Args... args) {
  // The function and its arguments are captured by value, because the step is kept in the table
  // long after this call has returned.
  return {name, [=](GameSession& game) { return play(game, args...); }};
}

// There is nothing to verify after merely waiting, so the step always succeeds. If the game is
// stuck, the next step or arrival shows it.
bool lookAround(GameSession& game) {
  game.runSeconds(3);
  return true;
}

// Serves both as greeting and as choice, since the same model is tapped twice in a row. Whether
// the second tap led on shows when the map is awaited.
bool tapModel(GameSession& game) {
  constexpr int kSelena = 3;
  hub::tapModel(game, kSelena);
  return true;
}

std::vector<Step> workshopSteps() {
  using enum workshop::Step;
  const auto play = [](const char* name, workshop::Step which) {
    // The eight steps share one design, so the later ones work on the style and colour chosen in
    // the earlier ones.
    return step(name, workshop::playStep, which, Design{.style = 4, .colour = 2});
  };
  return {play("measure", Measure), play("style", Style), play("fabric", Fabric), play("spray", Spray),
          play("iron", Iron),       play("cut", Cut),     play("sew", Sew),       play("show", Show)};
}

}  // namespace

// The order is the order of play, and playAll depends on it. The table is built at the first call
// and stays unchanged, so the pointers handed out by findLeg and runningLeg remain valid.
const std::vector<Leg>& legs() {
  static const std::vector<Leg> all = {
      leg<HomeScene>("home", &Go::enterHomeScene,
                     {step("look", lookAround), step("greet", tapModel), step("choose", tapModel)}),
      leg<MapScene>("map", &Go::enterMapScene,
                    {step("glide", lookAround), step("visit", hub::visit, hub::Guest::Workshop)}),
      leg<BikiniDesignScene>("workshop", &Go::enterBikiniDesignScene, workshopSteps()),
      leg<BackSpaScene>("backspa", &Go::enterSpaScene,
                        {step("squeeze", backspa::squeezePimples), step("plasters", backspa::coverScratches),
                         step("ointment", backspa::sootheRash), step("oil", backspa::massageWithOil),
                         step("stones", backspa::layStones), step("next", backspa::finish)}),
      leg<MakeUpScene>(
          "makeup", &Go::enterMakeupScene,
          {step("spa", makeup::pamper, 0), step("eyes", makeup::paintEyes, 0),
           step("lips", makeup::paintCheeksAndLips, 0), step("style", makeup::style, 0), step("next", makeup::finish)}),
      leg<DressUpScene>(
          "dressup", &Go::enterDressScene,
          {step("open", dressup::openCategory, "top"), step("dress", dressup::dress), step("next", dressup::finish)}),
      leg<CleanPoolScene>(
          "pool", &Go::enterMini1Scene,
          {step("litter", pool::clearAllLitter, pool::Order::LeftToolFirst), step("leaves", pool::scoopLeaves),
           step("spots", pool::scrubSpots), step("clean", pool::waitForDecorating), step("decorate", pool::decorate),
           step("dive", pool::finish)}),
      leg<WaterBalloonScene>("balloon", &Go::enterMini2Scene,
                             {step("fill", balloon::fillAndStoreAll), step("throw", balloon::throwAtNextModel),
                              step("fight", balloon::fightToTheEnd), step("answer", balloon::answerDialog, true)}),
      leg<PhotoScene>("photo", &Go::enterPhotoScene,
                      {step("arrive", photo::settle), step("friend", photo::chooseFriend, 1),
                       step("place", photo::chooseBackground, 3), step("effects", photo::toggleAllEffects),
                       step("take", photo::takePhoto), step("mail", photo::mailPhoto), step("close", photo::closePhoto),
                       step("next", photo::finish)}),
  };
  return all;
}

const Leg* findLeg(const std::string& name) {
  const auto found = std::ranges::find(legs(), name, &Leg::name);
  return found != legs().end() ? &*found : nullptr;
}

const Leg* runningLeg() {
  // Asked at every frame, so the answer is kept for as long as the scene runs.
  static WeakPtr<Scene> scene;
  static const Leg* running = nullptr;
  // The exchange stores the present scene and yields the former one, so the legs are searched only
  // when the two differ. The weak pointer lets the old scene die.
  if (std::exchange(scene, director().getRunningScene()) != director().getRunningScene()) {
    const auto found = std::ranges::find_if(legs(), [](const Leg& leg) { return leg.isRunning(); });
    // A scene outside the table gives null, and that answer is kept as well until the scene
    // changes.
    running = found != legs().end() ? &*found : nullptr;
  }
  return running;
}

// The count must not exceed the number of steps. With 0 the scene is only entered; with 2 the
// first two steps are played, and the second is skipped if the first fails.
bool Leg::playFromScratch(GameSession& game, size_t stepCount, int model) const {
  game.startChange(entry, model);
  if (!game.runUntil(isRunning)) return false;
  return std::all_of(steps.begin(), steps.begin() + stepCount, [&](const Step& step) { return step.play(game); });
}

std::string playAll(GameSession& game, const std::function<void(const std::string&)>& afterStep) {
  constexpr float kLongestFarewell = 30;
  game.launch();
  for (const Leg& leg : legs()) {
    // The wait covers the end of the previous leg too, which may still be saying goodbye after its
    // last step. A failure here is reported as an arrival, to tell it from a failed step.
    if (!game.runUntil(leg.isRunning, kLongestFarewell)) return "arriving at " + leg.name;
    for (const Step& step : leg.steps) {
      const std::string name = leg.name + "-" + step.name;
      if (!step.play(game)) return name;
      // Reached only after a step that succeeded, so the callback never sees the one that failed.
      callIfSet(afterStep, name);
    }
  }
  return "";
}

}  // namespace game::tour
