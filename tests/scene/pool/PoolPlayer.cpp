/*
 * Turns the steps of the pool game into finger movements and reports whether each had its effect.
 * Tools are found by their data name, and their target rects say both where to go next and how
 * much is left. takeTool puts the finger down, the steering steps move it, and the steps for a
 * whole stage lift it again. A caller that uses takeTool itself must therefore release the touch.
 */
#include "tests/scene/pool/PoolPlayer.h"

#include "Classes/depends/component/gridview/GridView.h"
#include "Classes/ui/ScreenLock.h"
#include "engine/ui/Button.h"

namespace game::pool {
namespace {

// Also the limit on trips, so a tool that fails to grip ends the loop instead of repeating it for
// ever.
constexpr int kPieceCount = 4;
// In design coordinates; carryToBox converts them for the screen in use.
constexpr Vec2 kBox{560, 502};

// The position must equal the origin exactly, so a tool still gliding home is not ready. A moving
// toolbar or a held screen lock also means waiting.
bool isOnHand(const HBSprite* tool) {
  return tool && tool->isShown() && tool->getEventAble() && tool->getPosition() == tool->getOriginPos() &&
         tool->getParent()->getActionCount() == 0 && ScreenLock::count() == 0;
}

// The next target is always rect 0, which relies on the others moving up when one is done.
Vec2 nextPiece(const HBSprite& tool) { return Harness::centerOf(tool.getRectNodeById(0)); }

}  // namespace

int piecesLeft(const std::string& tool) {
  const HBSprite* sprite = findByData(tool);
  int rects = 0;
  while (sprite && sprite->getRectNodeById(rects)) ++rects;
  // Tongs and picker carry one more rect, for the box: five rects mean four pieces. A tool with no
  // rects has no box to subtract, so the result does not fall to -1.
  const bool hasBox = rects > 0 && (tool == kTongs || tool == kPicker);
  return rects - hasBox;
}

HBSprite* takeTool(GameSession& game, const std::string& tool) {
  if (!game.runUntil([&] { return isOnHand(findByData(tool)); }, 5)) return nullptr;
  game.touchDown(game.centerOf(findByData(tool)));
  return findByData(tool);
}

void gripPiece(GameSession& game, HBSprite& tool) { steerTo(game, tool, nextPiece(tool)); }

void carryToBox(GameSession& game, HBSprite& tool) { steerTo(game, tool, game.design(kBox)); }

bool rubSpot(GameSession& game, HBSprite& sponge) {
  // The spot may be destroyed while it is being rubbed, hence the weak pointer. Its middle is read
  // beforehand, because rect 0 belongs to the next spot once this one is gone.
  const WeakPtr<Node> spot = sponge.getRectNodeById(0);
  const Vec2 middle = nextPiece(sponge);
  game.slideTo(middle);
  // Strokes go 20 to the right and 20 to the left in turn, twelve at most.
  for (int stroke = 0; stroke < 12 && spot && spot->getParent(); ++stroke) {
    game.slideTo(middle + Vec2(stroke % 2 ? -20 : 20, 0), 6);
  }
  return !spot || !spot->getParent();
}

bool clearLitter(GameSession& game, const std::string& tool) {
  HBSprite* held = takeTool(game, tool);
  if (!held) return false;
  // One touch serves all trips, whereas scoopLeaves has to let go after each leaf and take the net
  // anew.
  for (int trip = 0; trip < kPieceCount && piecesLeft(tool) > 0; ++trip) {
    gripPiece(game, *held);
    carryToBox(game, *held);
  }
  game.touchUp();
  return piecesLeft(tool) == 0;
}

bool scoopLeaves(GameSession& game) {
  for (int trip = 0; trip < kPieceCount && piecesLeft(kNet) > 0; ++trip) {
    HBSprite* net = takeTool(game, kNet);
    if (!net) return false;
    steerTo(game, *net, nextPiece(*net));
    game.touchUp();
  }
  return piecesLeft(kNet) == 0;
}

bool scrubSpots(GameSession& game) {
  HBSprite* sponge = takeTool(game, kSponge);
  if (!sponge) return false;
  while (piecesLeft(kSponge) > 0 && rubSpot(game, *sponge)) continue;
  game.touchUp();
  return piecesLeft(kSponge) == 0;
}

bool clearAllLitter(GameSession& game, Order order) {
  const bool tongsFirst = order == Order::LeftToolFirst;
  return clearLitter(game, tongsFirst ? kTongs : kPicker) && clearLitter(game, tongsFirst ? kPicker : kTongs);
}

bool waitForDecorating(GameSession& game) {
  // The grid comes only after the broom, hence the long wait. The extra second lets the buttons
  // arrive.
  if (!game.waitFor<GridView>(8)) return false;
  game.runSeconds(1);
  return true;
}

void openCategory(GameSession& game, const std::string& category) {
  game.tapNamed(category);
  game.runSeconds(0.5f);
}

Vec2 itemPlace(long index) { return Harness::centerOf(GameSession::find<GridView>()->getItemNode(index)); }

void liftItem(GameSession& game, long index) {
  game.touchDown(itemPlace(index));
  game.runSeconds(0.3f);
}

bool decorate(GameSession& game) {
  for (const char* category : {"food_cart", "sunshade"}) {
    openCategory(game, category);
    game.tap(itemPlace(1));
  }
  openCategory(game, "decoration");
  liftItem(game, 5);
  // Without an arrow the icon is dropped where it is, and the check for item 5 below reports the
  // failure.
  if (const Sprite* arrow = findPicture("arrow_big")) game.slideTo(game.centerOf(arrow));
  game.touchUp();
  return findPicture("food_cart/1.png") && findPicture("sunshade/1.png") && findPicture("decoration/5.png");
}

bool finish(GameSession& game) {
  // It is the one button that belongs to no layout, and so has no name.
  const Node* down = game.findIf([](Node& node) { return dynamic_cast<Button*>(&node) && node.getName().empty(); });
  // With no such button nothing is tapped, and the missing dive picture makes the answer false.
  if (down) game.tap(down);
  return findPicture("model_dive");
}

}  // namespace game::pool
