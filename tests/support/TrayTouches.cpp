/*
 * Works a tool tray with finger 0. takeOut leaves the finger down, steerTool and rub move it, and
 * putBack lifts it.
 */
#include "tests/support/TrayTouches.h"

#include <cmath>

#include "Classes/scene/common/VideoUnlock.h"

namespace game {

bool turnTo(GameSession& game, const ToolPageControl& tray, long page) {
  constexpr float kSwipe = 160, kRestSeconds = 0.3f;
  while (tray.getCurPageIndex() != page) {
    const long from = tray.getCurPageIndex();
    // Along the page dots, where there is no tool to catch.
    const Vec2 grip = tray.convertToWorldSpace({tray.getContentSize().width / 2, 6});
    // Swiping left leads to higher pages.
    game.drag(grip, grip + Vec2(from < page ? -kSwipe : kSwipe, 0), 4);
    game.runSeconds(kRestSeconds);
    // A swipe that changes nothing ends the loop, as for a page that does not exist.
    if (tray.getCurPageIndex() == from) return false;
  }
  return true;
}

bool earnTool(GameSession& game, const Tool& tool) {
  if (!VideoUnlock::isToolLocked(tool.getToolTag())) return true;
  game.tap(&tool);
  return game.sitThroughAd() && !VideoUnlock::isToolLocked(tool.getToolTag());
}

void takeOut(GameSession& game, const Tool& tool, float aside) {
  constexpr float kPull = 60, kLiftSeconds = 0.35f;
  const Vec2 grip = game.centerOf(&tool) + Vec2(aside, 0);
  game.touchDown(grip);
  game.slideTo(grip + Vec2(0, kPull), 4);
  game.runSeconds(kLiftSeconds);
  // One more small move lets the tool hear from the finger after the wait.
  game.touchMove(grip + Vec2(0, kPull + 1));
}

void steerTool(GameSession& game, const Tool& tool, Vec2 target, int frames) {
  // Keeps the gap between finger and acting point: a finger at (100, 100) whose tool acts at (100,
  // 160) goes to (300, 340) for target (300, 400). A tool that is not held stays put.
  if (const auto& finger = tool.getCurrentTouch())
    game.slideTo(finger->location + target - tool.getReponsePos(), frames);
}

void rub(GameSession& game, const Tool& tool, const Rect& area, float spacing, int framesPerRow) {
  // A height of 100 with spacing 40 gives 3 steps, so 4 rows 33.3 apart. At least one step avoids
  // dividing by zero.
  const int steps = std::max(1, static_cast<int>(std::ceil(area.size.height / spacing)));
  for (int row = 0; row <= steps; ++row) {
    const Vec2 left = area.origin + Vec2(0, area.size.height * (steps - row) / steps);
    const Vec2 right = left + Vec2(area.size.width, 0);
    steerTool(game, tool, row % 2 ? right : left, 2);
    steerTool(game, tool, row % 2 ? left : right, framesPerRow);
  }
}

void putBack(GameSession& game) {
  constexpr float kReturnSeconds = 0.6f;
  game.touchUp();
  game.runSeconds(kReturnSeconds);
}

}  // namespace game
