#pragma once

#include "Classes/scene/common/ToolRange.h"
#include "tests/support/GameSession.h"

// The touches that play the face spa and makeup. Each answers false when the game did not follow. They turn the tray as
// far as they need, and watch the video of whatever is locked.
namespace game::makeup {

// Waits for the scene, and for its tray to sweep to the first page.
[[nodiscard]] bool awaitTray(GameSession& game);
// The part of the face that a page's tools are for, in the world.
Rect workArea(int page);

// Takes a tool and works over that part with it. The finger stays down.
[[nodiscard]] bool applyTool(GameSession& game, ToolRange place);
// The same, and puts it back.
[[nodiscard]] bool useTool(GameSession& game, ToolRange place);
// Taps a tool that has a grid, unless its grid is open.
[[nodiscard]] bool openGrid(GameSession& game, ToolRange place);
[[nodiscard]] bool pickItem(GameSession& game, ToolRange place, long index);

// From the scene's start: the first eye shadow and the first lipstick.
[[nodiscard]] bool paintLipsAndEyeShadow(GameSession& game);

// From the scene's start, these use something of every page. Each `look` from 0 to 3 makes other choices.
[[nodiscard]] bool pamper(GameSession& game, int look);
[[nodiscard]] bool paintEyes(GameSession& game, int look);
[[nodiscard]] bool paintCheeksAndLips(GameSession& game, int look);
[[nodiscard]] bool style(GameSession& game, int look);
[[nodiscard]] inline bool makeOver(GameSession& game, int look = 0) {
  return pamper(game, look) && paintEyes(game, look) && paintCheeksAndLips(game, look) && style(game, look);
}
// Taps the last page's arrow. The change to dress-up follows.
[[nodiscard]] bool finish(GameSession& game);

}  // namespace game::makeup
