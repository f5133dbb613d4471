#include "tests/monkey/GrownUp.h"

#include <map>

#include "Classes/scene/balloon/BalloonFilling.h"
#include "Classes/scene/workshop/MeasuringStep.h"
#include "Classes/scene/workshop/PickerLayer.h"
#include "Classes/scene/workshop/PressingStep.h"
#include "Classes/scene/workshop/RotateLayer.h"
#include "Classes/scene/workshop/TailorFailLayer.h"
#include "Classes/ui/PopDialog.h"
#include "tests/scene/balloon/BalloonPlayer.h"
#include "tests/scene/photo/PhotoPlayer.h"
#include "tests/scene/pool/PoolPlayer.h"
#include "tests/scene/workshop/WorkshopPlayer.h"

namespace game::grown_up {
namespace {

// Looks at the screen and does the next useful thing.
using Move = std::function<void(GameSession&)>;

// The toddler may have answered already, and the dialog be on its way out.
void answerDialog(GameSession& game, const char* button) {
  game.runSeconds(1);
  if (photo::isShown(button)) photo::press(game, button);
}

void treatCreases(GameSession& game, bool (*treat)(GameSession&, int)) {
  workshop::pickUpTool(game);
  for (int crease = 1; crease <= PressingStep::kCreaseCount; ++crease) treat(game, crease);
  game.touchUp();
}

void moveInWorkshop(GameSession& game) {
  using namespace workshop;
  if (game.find<TailorFailLayer>()) {
    tryAgain(game);
  } else if (photo::isShown("show_Panel")) {
    closePhoto(game);
  } else if (nextButton()) {
    tapNext(game);
  } else if (game.find<MeasuringStep>()) {
    if (!pullTape(game)) layTape(game);
  } else if (game.find<PressingStep>()) {
    treatCreases(game, findByData(PressingStep::kIronData) ? ironCrease : sprayCrease);
  } else if (game.find<RotateLayer>()) {
    startMachine(game);
    steer(game);
  } else {
    cut(game);
  }
}

void moveInPool(GameSession& game) {
  using namespace pool;
  if (piecesLeft(kTongs) + piecesLeft(kPicker) > 0) {
    clearLitter(game, piecesLeft(kTongs) > 0 ? kTongs : kPicker);
  } else if (piecesLeft(kNet) > 0) {
    scoopLeaves(game);
  } else if (piecesLeft(kSponge) > 0) {
    scrubSpots(game);
  } else if (!findPicture("model_dive") && waitForDecorating(game) && !pool::finish(game)) {
    openCategory(game, "food_cart");
  }
}

void moveInBalloons(GameSession& game) {
  using namespace balloon;
  if (game.findNamed("trophy")) return answerDialog(game, "popup_btn_yes");
  if (!game.findNamed("ballBox")) return static_cast<void>(throwWide(game));
  // Balloons that wait at the tap lie on top of each other, so the one that is dragged may be another.
  for (int number = 1; number <= BalloonFilling::kBallCount; ++number) store(game, number);
  for (int number = 1; number <= BalloonFilling::kBallCount; ++number)
    if (fill(game, number)) return;
}

void moveInPhotoBooth(GameSession& game) {
  for (const char* way : {"show_frame_close", "show_btn_close", "btn_no", "public_btn_next"})
    if (photo::isShown(way)) return photo::press(game, way);
}

// The other scenes can be finished at any time, by their last step.
Move moveIn(const tour::Leg& leg) {
  static const std::map<std::string, Move> moves = {
      {"workshop", moveInWorkshop}, {"pool", moveInPool}, {"balloon", moveInBalloons}, {"photo", moveInPhotoBooth}};
  return moves.contains(leg.name) ? moves.at(leg.name) : leg.steps.back().play;
}

bool repeatUntilGone(GameSession& game, const Move& move) {
  constexpr int kMostMoves = 50;
  // Held, since the players point into it and it may leave under their hands.
  const RefPtr<Scene> scene = director().getRunningScene();
  for (int moves = 0; moves < kMostMoves; ++moves) {
    if (PopDialog::getOpenDialog() && !game.findNamed("trophy"))
      answerDialog(game, "popup_btn_no");
    else
      move(game);
    game.runSeconds(0.6f);
    if (!game.sitThroughAd()) return false;
    if (director().getRunningScene() != scene) return true;
  }
  return false;
}

}  // namespace

bool finish(GameSession& game, const tour::Leg& leg) { return repeatUntilGone(game, moveIn(leg)); }

bool backOut(GameSession& game, const tour::Leg& leg) {
  if (leg.name == "home") return finish(game, leg);
  return repeatUntilGone(game, [](GameSession& game) {
    if (game.find<PickerLayer>()) workshop::tapNext(game);  // it keeps the key to itself
    game.pressBack();
    if (PopDialog::getOpenDialog()) answerDialog(game, "popup_btn_yes");
  });
}

}  // namespace game::grown_up
