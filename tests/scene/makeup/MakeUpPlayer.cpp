/*
 * Plays the makeup scene through touches, in layers. `reach` finds a tool, turns the tray to its
 * page and earns the tool; `applyTool` and `openGrid` build on that, `useTool` and `pickItem`
 * build on those, and the look functions near the end chain them with &&, so that the first step
 * to fail stops the rest. A tool's page number also decides which part of the face it is moved
 * over.
 */
#include "tests/scene/makeup/MakeUpPlayer.h"

#include "Classes/component/effect/MyLogic.h"
#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/scene/makeup/MakeUpTray.h"
#include "tests/support/Dragging.h"
#include "tests/support/TrayTouches.h"

namespace game::makeup {
namespace {

// Around the portrait's origin, which is just above the tip of her nose.
constexpr Vec2 kOrigin{320, 540};
constexpr Rect kFace{{-125, -115}, {250, 300}};
constexpr Rect kEyes{{-150, 25}, {300, 70}};
constexpr Rect kLeftEye{{-90, 44}, {20, 0}};
constexpr Rect kBrowLine{{-140, 105}, {280, 40}};
constexpr Rect kCheeks{{-130, -50}, {260, 40}};
constexpr Rect kLips{{-45, -92}, {90, 36}};
constexpr Rect kNose{{-10, 0}, {20, 0}};

// Indexed by page number less one: page 1 is the whole face, page 2 the left eye, page 11 the
// cheeks. A page put in between needs its area at the same place here, or the later pages rub the
// wrong part.
constexpr Rect kAreaOfPage[] = {kFace, kLeftEye, kNose,   kFace, kEyes, kEyes, kBrowLine, kEyes,
                                kEyes, kEyes,    kCheeks, kFace, kFace, kLips, kLips};

constexpr float kRowSpacing = 35, kWaterReach = 60;
constexpr int kFramesPerRinsedRow = 30;

constexpr ToolRange kFirstBlush{11, 2}, kFirstContour{12, 2};

ToolRange along(ToolRange range, int steps) { return {range.page, range.first + steps}; }

// The tool, on the page that is showing and open for use; null when the game did not follow.
Tool* reach(GameSession& game, ToolRange place) {
  // A missing scene, a place without a tool, a page that does not turn and a tool that is not
  // earned end alike in null.
  const auto* scene = game.find<MakeUpScene>();
  Tool* tool = scene ? place.toolAt(*scene->getTray()) : nullptr;
  return tool && turnTo(game, *scene->getTray(), place.page) && earnTool(game, *tool) ? tool : nullptr;
}

// Round and round, as a face is washed.
void lather(GameSession& game, const Tool& tool, const Rect& face) {
  constexpr int kSteps = 60;
  constexpr float kRadiansPerStep = 0.4f;
  // The radius grows from 0 to 0.45 * 59 / 60, about 0.44, of the width and height, so the spiral
  // stays inside the area. At 0.4 radians a step, the 60 steps make nearly four turns.
  for (int step = 0; step < kSteps; ++step) {
    const Vec2 outwards{std::cos(step * kRadiansPerStep), std::sin(step * kRadiansPerStep)};
    steerTool(game, tool, face.center() + outwards * face.size.extent() * (0.45f * step / kSteps), 2);
  }
}

bool paintItem(GameSession& game, ToolRange place, long index) {
  return pickItem(game, place, index) && useTool(game, place);
}

}  // namespace

bool awaitTray(GameSession& game) {
  const auto* scene = game.waitFor<MakeUpScene>();
  if (!scene || scene->getTray()->getPages().empty()) return false;
  const ToolPageControl& tray = *scene->getTray();
  game.runFrames();
  // Pages count from 1, hence the -1 and the check for an empty tray above. The tray has arrived
  // when its current page is less than 1 unit from x = 0.
  return game.runUntil([&] { return std::abs(tray.getPages()[tray.getCurPageIndex() - 1]->getPosition().x) < 1; });
}

Rect workArea(int page) {
  // Pages past the table count as the whole face, but the page must be at least 1. For page 1 the
  // corner is (320 - 125, 540 - 115) = (195, 425) in design coordinates.
  const Rect area = page <= std::ssize(kAreaOfPage) ? kAreaOfPage[page - 1] : kFace;
  return {GameSession::design(kOrigin + area.origin), area.size};
}

// The logic on the tool decides the motion: slow rows for MyLogic_2, a spiral for MyLogic_5, plain
// rows otherwise. For water the area keeps its lower left corner and grows by 60 upwards and to
// the right, so a face of 250 by 300 is swept as 310 by 360.
bool applyTool(GameSession& game, ToolRange place) {
  const Tool* tool = reach(game, place);
  if (!tool) return false;
  takeOut(game, *tool);
  const Rect area = workArea(place.page);
  // The water falls to the lower left, and takes its time over the foam.
  if (tool->getLogic<MyLogic_2>())
    rub(game, *tool, {area.origin, Size(area.size.extent() + kWaterReach)}, kRowSpacing, kFramesPerRinsedRow);
  else if (tool->getLogic<MyLogic_5>())
    lather(game, *tool, area);
  else
    rub(game, *tool, area, kRowSpacing);
  return true;
}

bool useTool(GameSession& game, ToolRange place) {
  if (!applyTool(game, place)) return false;
  putBack(game);
  return true;
}

bool openGrid(GameSession& game, ToolRange place) {
  constexpr float kOpeningSeconds = 0.7f;
  const Tool* tool = reach(game, place);
  if (!tool) return false;

  // Tools share one grid, so an open grid is not enough: its adapter must also hold this tool's
  // category.
  const auto isOpen = [&] {
    const auto* scene = game.find<MakeUpScene>();
    return scene && game.find<SlidingGrid>()->isOpen() &&
           scene->getAdapter()->getType() == tool->getToolBean().targetPath;
  };
  // Another tap on the tool would send its open grid away again.
  if (isOpen()) return true;

  game.tap(tool);
  game.runSeconds(kOpeningSeconds);
  return isOpen();
}

bool pickItem(GameSession& game, ToolRange place, long index) {
  constexpr float kHopSeconds = 0.6f;
  if (!openGrid(game, place)) return false;
  const std::string category = reach(game, place)->getToolBean().targetPath;
  if (VideoUnlock::isItemLocked(category, index)) {
    // This tap only leads to the video. The item is unlocked afterwards but not yet chosen, which
    // takes the second tap below.
    game.tap(reachGridItem(game, index));
    if (!game.sitThroughAd() || VideoUnlock::isItemLocked(category, index)) return false;
  }
  game.tap(reachGridItem(game, index));
  game.runSeconds(kHopSeconds);
  return true;
}

bool paintLipsAndEyeShadow(GameSession& game) {
  return awaitTray(game) && useTool(game, kShadowBrush) && useTool(game, kRougeColours);
}

bool pamper(GameSession& game, int look) {
  // The remainder brings look 3 back to the first cleanser, while the eye masks have a plate for
  // each of the four looks.
  return awaitTray(game) && useTool(game, along(kCleansers, look % 3)) && useTool(game, kSprayer) &&
         useTool(game, along(kEyeMasks, look)) && useTool(game, kFreckleMask) && useTool(game, kPowder);
}

bool paintEyes(GameSession& game, int look) {
  // Odd looks take the second liner, brow and shadow tools. Brow items start at 2 because she
  // already wears the pencil's first brows. Look 3, for example, paints liner item 4 and brow item
  // 5.
  const int other = look % 2;
  return pickItem(game, kLensCase, look + 1) && paintItem(game, along(kLiners, other), look + 1) &&
         paintItem(game, along(kBrows, other), look + 2) && paintItem(game, along(kShadows, other), look + 1) &&
         useTool(game, along(kLashStyles, look)) && useTool(game, along(kLashColours, look));
}

bool paintCheeksAndLips(GameSession& game, int look) {
  return useTool(game, along(kFirstBlush, look)) && useTool(game, along(kFirstContour, look % 3)) &&
         useTool(game, along(kFacePaints, look)) && useTool(game, along(look % 2 ? kLipColours : kRougeColours, look));
}

bool style(GameSession& game, int look) {
  return pickItem(game, kHair, look + 1) && pickItem(game, kHeadwear, look + 1) &&
         pickItem(game, kJewellery, look + 1) && pickItem(game, along(kJewellery, 1), look + 1);
}

bool finish(GameSession& game) {
  const Tool* next = reach(game, kNext);
  if (next) game.tap(next->getNormalSprite());
  // The start of the fade is the sign of success, so the next scene is not there yet when this
  // returns.
  return next && game.runUntil([] { return director().isFading(); }, 2);
}

}  // namespace game::makeup
