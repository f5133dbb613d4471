/*
 * Plays the back spa by touch. The treatments share one trip: wait, turn the tray to the tool's
 * page, pull the tool out, carry it to a bone and put it back. Whether it worked is read from the
 * opacity of the picture on that bone. Lotions need a second phase, in which the patch left behind
 * is rubbed until it disappears.
 */
#include "tests/scene/backspa/BackSpaPlayer.h"

#include "Classes/scene/backspa/BackSpaScene.h"
#include "tests/support/Dragging.h"
#include "tests/support/TrayTouches.h"

namespace game::backspa {
namespace {

using Spa = BackSpaScene;

constexpr int kThoroughRub = 30;

// A missing bone counts as hidden, just like a fully transparent one.
bool isShown(const std::string& bone) { return place(bone) && place(bone)->getOpacity() > 0; }

Tool* reach(GameSession& game, ToolRange which) {
  constexpr float kIntroSeconds = 0.6f;
  game.runSeconds(kIntroSeconds);
  const Spa* spa = game.find<Spa>();
  return spa && turnTo(game, *spa->getTray(), which.page) ? which.toolAt(*spa->getTray()) : nullptr;
}

// One trip from the tray to each of the bones <prefix>1, <prefix>2 and so on, which is to leave it shown or hidden.
bool treatEach(GameSession& game, ToolRange which, const std::string& prefix, bool shownAfterwards) {
  int number = 1;
  // The first number without a bone ends the round: with pimple_1 to pimple_4 the loop stops at 5.
  for (std::string bone; place(bone = prefix + std::to_string(number)); ++number) {
    const Tool* tool = pickUp(game, which);
    if (!tool) return false;
    carryTo(game, *tool, bone);
    putBack(game);
    if (isShown(bone) != shownAfterwards) return false;
  }
  // Still 1 when not even the first bone was there, for instance outside the scene. Nothing was
  // treated then, so that is a failure.
  return number > 1;
}

bool rubInLotion(GameSession& game, ToolRange which, const std::string& prefix, const std::string& data) {
  // The order matters: the tool has to leave a patch before there is one to rub, and the patch is
  // gone only after the rubbing has taken effect.
  return treatEach(game, which, prefix, true) && rubPatch(game, data, kThoroughRub) &&
         game.runUntil([&] { return !findByData(data); });
}

}  // namespace

Node* place(const std::string& bone) {
  const Spa* spa = GameSession::find<Spa>();
  return spa && spa->getModel() ? spa->getModel()->getDisplay(bone) : nullptr;
}

Tool* pickUp(GameSession& game, ToolRange which) {
  Tool* tool = reach(game, which);
  if (tool) takeOut(game, *tool);
  return tool;
}

void carryTo(GameSession& game, const Tool& tool, const std::string& bone) {
  if (!place(bone)) return;
  // A logic judges where a move began, so the tool has to arrive and then stir.
  const Vec2 middle = game.centerOf(place(bone));
  steerTool(game, tool, middle, 1);
  steerTool(game, tool, middle + Vec2(4, 0), 2);
}

bool rubPatch(GameSession& game, const std::string& data, int moves) {
  constexpr float kStroke = 30;
  if (!game.runUntil([&] { return findByData(data) != nullptr; })) return false;
  const Vec2 middle = game.centerOf(findByData(data));
  game.touchDown(middle);
  // The first move goes 30 to the left and the next ones swing 60 across the middle, so the finger
  // stirs at each move and stays near the patch.
  for (int move = 0; move < moves; ++move) game.touchMove(middle + Vec2(move % 2 ? kStroke : -kStroke, 0));
  game.touchUp();
  return true;
}

bool squeezePimples(GameSession& game) { return treatEach(game, Spa::kSqueezer, "pimple_", false); }

bool coverScratches(GameSession& game) { return treatEach(game, Spa::kBandAid, "scratch_", false); }

bool sootheRash(GameSession& game) {
  // The rash fades after the patch has gone, so it needs a wait of its own.
  return rubInLotion(game, Spa::kOintment, "emulsion_", "emulsion") && game.runUntil([] { return !isShown("rash_1"); });
}

bool massageWithOil(GameSession& game) { return rubInLotion(game, Spa::kOil, "oil_", "oil"); }

bool layStones(GameSession& game) { return treatEach(game, Spa::kHotStone, "stone_", true); }

bool finish(GameSession& game) {
  const Tool* next = reach(game, Spa::kFinish);
  if (next) game.tap(next->getNormalSprite());
  return next && game.runUntil([] { return !GameSession::find<Spa>(); });
}

}  // namespace game::backspa
