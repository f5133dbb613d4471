/*
 * Each helper looks its nodes up afresh in the running scene, works out a finger path from where
 * they are now, and then reads the scene again to see whether the touch had its effect. No state
 * is kept here: what carries over between calls is the scene itself and a finger left down, as
 * pickUpTool() leaves it for sprayCrease() and ironCrease(). playUpTo() runs playStep() for step
 * after step, and the first false ends the chain.
 */
#include "tests/scene/workshop/WorkshopPlayer.h"

#include "Classes/scene/workshop/ChooseColorLayer.h"
#include "Classes/scene/workshop/ChooseStyleLayer.h"
#include "Classes/scene/workshop/MeasuringStep.h"
#include "Classes/scene/workshop/PressingStep.h"
#include "Classes/scene/workshop/RotateLayer.h"
#include "Classes/scene/workshop/TailorFailLayer.h"
#include "tests/support/TrayTouches.h"

namespace game::workshop {
namespace {

constexpr float kSweepSeconds = 1.2f;

Node* pulsingDot() { return findPicture("tools/dot_1.png"); }

Node* shownButton(const std::string& picture) {
  return GameSession::findIf([&](Node& node) {
    const auto* button = dynamic_cast<Button*>(&node);
    return button && button->isShown() && button->getTexture() && button->getTexture()->path().ends_with(picture);
  });
}

// Answers where the finger is that holds the tool by its middle with its working point at `target`.
Vec2 carry(GameSession& game, const HBSprite& tool, Vec2 target) {
  // The working point keeps its distance from the middle while the tool moves. With the middle at
  // (100, 100), the working point at (80, 130) and the target at (300, 300), the finger goes to
  // (320, 270).
  const Vec2 finger = target + game.centerOf(&tool) - tool.getJudgePosition();
  game.slideTo(finger, 20);
  return finger;
}

// Holds a finger on the lane and, frame by frame, moves it by what `nudge` answers.
bool steerUntil(GameSession& game, const std::function<float()>& nudge, const std::function<bool()>& done,
                float seconds) {
  // The position adds up over the frames, so `nudge` answers a step and not a place. At 60 frames
  // a second, 2 seconds allow at most 120 moves.
  Vec2 finger = game.centerOf(GameSession::find<RotateLayer>());
  game.touchDown(finger);
  for (int frame = 0; frame < seconds * 60 && !done(); ++frame) game.touchMove(finger += Vec2(nudge(), 0));
  game.touchUp();
  return done();
}

bool hasFailed() { return GameSession::find<TailorFailLayer>(); }

}  // namespace

Node* nextButton() { return shownButton("public_btn_down.png"); }

bool tapNext(GameSession& game) {
  if (!game.runUntil(nextButton, 3)) return false;
  game.tap(nextButton());
  return true;
}

bool layTape(GameSession& game) {
  HBSprite* tool = findByData(MeasuringStep::kToolData);
  // The tool's middle is read only once its actions are over; a finger put down earlier could miss
  // it.
  if (!tool || !game.runUntil([&] { return tool->isVisible() && tool->getActionCount() == 0; }, 3)) return false;
  game.touchDown(game.centerOf(tool));
  if (pulsingDot()) carry(game, *tool, game.centerOf(pulsingDot()));
  game.touchUp();
  return !tool->isVisible();
}

bool pullTape(GameSession& game) {
  const RulerTool* tape = GameSession::find<RulerTool>();
  if (!tape || !pulsingDot()) return false;
  const Vec2 grip = game.centerOf(tape->getHead());
  // Measured from the head's left edge, which has to pass the dot. With the edge at 100 and the
  // dot at 300 the way is 200, and the drag of 220 ends 20 beyond.
  const float way = game.centerOf(pulsingDot()).x - tape->getHead()->getWorldBounds().minX();
  game.drag(grip, grip + Vec2(way + 20, 0));
  return tape->getActionCount() > 0;
}

bool measure(GameSession& game) {
  for (int done = 0; done < MeasuringStep::kMeasurementCount; ++done) {
    // pullTape() answers before the measurement is counted; the wait at the start of the next
    // layTape() bridges that time.
    if (!layTape(game) || !pullTape(game)) return false;
  }
  return game.runUntil(nextButton, 1);
}

bool swipeToStyle(GameSession& game, int style) {
  game.runSeconds(kSweepSeconds);
  const auto* picker = GameSession::find<ChooseStyleLayer>();
  return picker && turnTo(game, *picker->getTray(), style);
}

bool tapFabric(GameSession& game, int colour) {
  game.runSeconds(kSweepSeconds);
  const auto* picker = GameSession::find<ChooseColorLayer>();
  if (!picker) return false;
  const ToolPageControl& tray = *picker->getTray();
  for (long page = 1; page <= tray.getPageCount(); ++page) {
    for (const Tool* swatch : tray.getTools(page)) {
      // The colour is compared as whole text, so 1 does not match "10". The tray turns only once
      // the swatch's page is known.
      if (swatch->getToolBean().targetPath != std::to_string(colour)) continue;
      if (!turnTo(game, tray, page)) return false;
      game.tap(swatch);
      return true;
    }
  }
  return false;
}

bool pickUpTool(GameSession& game) {
  const HBSprite* tool = GameSession::find<HBSprite>();
  if (tool) game.touchDown(game.centerOf(tool));
  return tool;
}

bool sprayCrease(GameSession& game, int crease) {
  const HBSprite* sprayer = findByData(PressingStep::kSprayerData);
  const Node* spot = findPicture(format("bikinidesgin/water%d.png", crease));
  if (!sprayer || !spot) return false;
  carry(game, *sprayer, game.centerOf(spot));
  return game.runUntil([&] { return spot->getOpacity() > 0; }, 0.1f);
}

bool ironCrease(GameSession& game, int crease) {
  const HBSprite* iron = findByData(PressingStep::kIronData);
  const Node* drape = findPicture(format("bikinidesgin/drape%d.png", crease));
  if (!iron || !drape) return false;
  const Vec2 finger = carry(game, *iron, game.centerOf(drape));
  // Strokes go 15 to the left and 15 to the right of the crease in turn, and stop as soon as it is
  // gone or after 20 of them.
  for (int stroke = 0; stroke < 20 && drape->getOpacity() > 0; ++stroke) {
    game.slideTo(finger + Vec2(stroke % 2 ? 15 : -15, 0), 6);
  }
  return drape->getOpacity() == 0;
}

bool spray(GameSession& game) {
  if (!pickUpTool(game)) return false;
  for (int crease = PressingStep::kCreaseCount; crease >= 1; --crease) {
    if (!sprayCrease(game, crease)) return false;
  }
  game.touchUp();
  // The iron's arrival marks the end of this step, so iron() can pick it up at once.
  return game.runUntil([] { return findByData(PressingStep::kIronData); }, 2);
}

bool iron(GameSession& game) {
  if (!pickUpTool(game)) return false;
  for (int crease = 1; crease <= PressingStep::kCreaseCount; ++crease) {
    if (!ironCrease(game, crease)) return false;
  }
  game.touchUp();
  return nextButton();
}

bool cutToNextDot(GameSession& game, int frames) {
  const Node* dot = pulsingDot();
  if (!dot) return false;
  game.slideTo(game.centerOf(dot), frames);
  // Another dot, or none at all, means that the stroke arrived. Only the pointers are compared, as
  // the old dot may be gone by now.
  return pulsingDot() != dot;
}

bool cut(GameSession& game, int framesPerStroke) {
  if (!pulsingDot()) return false;
  // Starting 60 away from the first dot gives the first stroke a way to go. After the last dot the
  // loop's next call finds none and ends it; a dot that stays put ends it too, and then the answer
  // is false.
  game.touchDown(game.centerOf(pulsingDot()) + Vec2(0, 60));
  while (cutToNextDot(game, framesPerStroke)) continue;
  game.touchUp();
  return !pulsingDot();
}

bool startMachine(GameSession& game) {
  const Armature* machine = GameSession::find<Armature>();
  const Node* hand = GameSession::findNamed("tip");
  if (!machine || !hand) return false;
  game.tap(hand->convertToWorldSpace(hand->getAnchorInPoints()));
  return game.runUntil([&] { return machine->getMovement() == "2"; }, 5);
}

bool steer(GameSession& game, float seconds) {
  const RotateLayer* lane = GameSession::find<RotateLayer>();
  if (!lane) return false;
  const auto towardsMiddle = [&] {
    constexpr float kMiddle = RotateLayer::kLaneWidth / 2, kGoodEnough = 12;
    // With no row to come the needle counts as centred and the finger rests. A needle 20 right of
    // the middle moves the finger 3 to the right, one 10 off leaves it still.
    const float offCenter = lane->needleInNextRow().value_or(kMiddle) - kMiddle;
    return std::abs(offCenter) > kGoodEnough ? 3 * glm::sign(offCenter) : 0;
  };
  // The answer is dropped because running out of time is no failure here; the tapNext() that
  // follows in playStep() notices an unfinished seam.
  steerUntil(
      game, towardsMiddle, [] { return nextButton() || hasFailed(); }, seconds);
  return !hasFailed();
}

bool steerAstray(GameSession& game) {
  return GameSession::find<RotateLayer>() && steerUntil(
                                                 game, [] { return 2; }, hasFailed, 2);
}

bool tryAgain(GameSession& game) {
  game.runSeconds(TailorFailLayer::kPopSeconds);
  const Node* button = shownButton("btn_try_again.png");
  if (!button) return false;
  game.tap(button);
  return game.runUntil([] { return !hasFailed(); }, 1);
}

bool takePhoto(GameSession& game) {
  game.tapNamed("photo_btn_camare");
  const Node* panel = game.findNamed("show_Panel");
  return panel && game.runUntil([&] { return panel->isShown(); }, 2);
}

bool closePhoto(GameSession& game) {
  game.tapNamed("show_frame_close");
  const Node* panel = game.findNamed("show_Panel");
  return panel && !panel->isShown();
}

bool playStep(GameSession& game, Step step, Design design) {
  switch (step) {
    case Step::Measure: return measure(game) && tapNext(game);
    case Step::Style: return swipeToStyle(game, design.style) && tapNext(game);
    case Step::Fabric: return tapFabric(game, design.colour) && tapNext(game);
    // No button follows the spraying: spray() itself waits for the iron.
    case Step::Spray: return spray(game);
    case Step::Iron: return iron(game) && tapNext(game);
    case Step::Cut: return cut(game) && tapNext(game);
    case Step::Sew: return startMachine(game) && steer(game) && tapNext(game);
    case Step::Show: return takePhoto(game) && closePhoto(game) && tapNext(game);
  }
  return false;
}

bool playUpTo(GameSession& game, Step step, Design design) {
  // The order of the enumerators is the order of play. For Step::Iron, which is 4, this plays
  // Measure, Style, Fabric and Spray; for Step::Measure it plays nothing.
  for (int earlier = 0; earlier < static_cast<int>(step); ++earlier) {
    if (!playStep(game, static_cast<Step>(earlier), design)) return false;
  }
  return true;
}

}  // namespace game::workshop
