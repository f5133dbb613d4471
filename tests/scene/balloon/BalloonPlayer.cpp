/*
 * Plays the balloon scene by touch, first the filling and then the fight. In the filling a ball is
 * held at the pipe until its balloon can be dragged, and the balloon is then dropped into the box,
 * one number after another. In the fight each throw waits for a full-sized balloon in hand and
 * ends when that balloon has gone. The state is read from the pictures on screen.
 */
#include "tests/scene/balloon/BalloonPlayer.h"

#include "Classes/scene/balloon/BalloonFight.h"
#include "Classes/scene/balloon/BalloonFilling.h"
#include "Classes/ui/PopDialog.h"

namespace game::balloon {
namespace {

// The tap is drawn from the screen's left edge, so this is where a child aims on every screen.
constexpr float kTapX = 160, kTapDesignY = 490;
constexpr float kHeadAboveHedge = 640;
constexpr Vec2 kEmptySky{320, 950};

const Sprite* balloonInPlay() { return findPicture("waterballoon/balloon_"); }

Vec2 headOf(const Armature& model) { return Harness::centerOf(model.getDisplay("head")); }

}  // namespace

HBSprite* findBall(int number) { return findByData(format("ball_%d", number)); }

// Ready balloons share the same data, so the tag has to tell the number.
HBSprite* findBalloon(int number) {
  for (HBSprite* sprite : GameSession::findAll<HBSprite>()) {
    if (sprite->getData() == "readyBall" && sprite->getTag() == number) return sprite;
  }
  return nullptr;
}

// A model counts as in view once her head is above the height set for the hedge; one who is
// ducking is passed over.
Armature* modelInView() {
  for (Armature* model : GameSession::findAll<Armature>()) {
    if (headOf(*model).y > GameSession::design({0, kHeadAboveHedge}).y) return model;
  }
  return nullptr;
}

// Leaves the finger down, because the filling goes on only while the ball is held. The caller has
// to lift it.
bool holdAtPipe(GameSession& game, int number) {
  if (!waitUntilUnlocked(game) || !findBall(number)) return false;
  game.touchDown(game.centerOf(findBall(number)));
  steerTo(game, *findBall(number), {kTapX, game.design({0, kTapDesignY}).y});
  return findBalloon(number);
}

bool fill(GameSession& game, int number) {
  // The search can be dereferenced because holdAtPipe has just confirmed that this balloon exists.
  const bool full = holdAtPipe(game, number) && game.runUntil([&] { return findBalloon(number)->getDragAble(); }, 3);
  // Lifted after a failure too, so that no finger stays down for the next step.
  game.touchUp();
  return full;
}

bool store(GameSession& game, int number, int frames) {
  if (!waitUntilUnlocked(game) || !findBalloon(number)) return false;
  game.drag(game.centerOf(findBalloon(number)), game.centerOf(game.findNamed("ballBox")), frames);
  return !findBalloon(number);
}

bool fillAndStoreAll(GameSession& game) {
  for (int number = 1; number <= BalloonFilling::kBallCount; ++number) {
    if (!fill(game, number) || !store(game, number)) return false;
  }
  return true;
}

bool waitForBalloonInHand(GameSession& game) {
  // The scale has to be exactly 1, so a balloon that is still growing does not count yet.
  return game.runUntil([] { return balloonInPlay() && balloonInPlay()->getScale() == 1; }, 8);
}

bool throwAt(GameSession& game, Vec2 target) {
  if (!waitForBalloonInHand(game)) return false;
  game.tap(target);
  return game.runUntil([] { return !balloonInPlay(); }, 1);
}

bool throwAtNextModel(GameSession& game) {
  // A model already in view might duck before the balloon arrives. Waiting until none is there and
  // then for the next gives the throw the whole of her appearance.
  const bool inSight =
      waitForBalloonInHand(game) && game.runUntil([] { return !modelInView(); }) && game.runUntil(modelInView);
  if (!inSight) return false;
  game.runSeconds(0.3f);
  // The head is located again after the pause, since she has moved on meanwhile.
  return throwAt(game, headOf(*modelInView()));
}

bool throwWide(GameSession& game) { return throwAt(game, game.design(kEmptySky)); }

bool answerDialog(GameSession& game, bool yes) {
  if (!game.runUntil([] { return GameSession::findNamed("trophy"); }, 3)) return false;
  game.runSeconds(1);
  game.tapNamed(yes ? "popup_btn_yes" : "popup_btn_no");
  return game.runUntil([] { return !PopDialog::getOpenDialog(); }, 2);
}

bool fightToTheEnd(GameSession& game) {
  // Counts from 1 and so throws one balloon fewer than the fight has, because one was already
  // spent on the model. With ten balloons this would be nine throws.
  for (int thrown = 1; thrown < BalloonFight::kBalloonCount; ++thrown)
    if (!throwWide(game)) return false;
  return true;
}

}  // namespace game::balloon
