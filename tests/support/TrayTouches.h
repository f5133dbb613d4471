#pragma once

#include "Classes/depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "tests/support/GameSession.h"

// The touches that work a tray of tools. Those that answer say whether the game followed.
namespace game {

// Swipes page by page, and waits for the tray to rest.
[[nodiscard]] bool turnTo(GameSession& game, const ToolPageControl& tray, long page);
// Taps a locked tool and sits through its video. An open tool is left alone.
[[nodiscard]] bool earnTool(GameSession& game, const Tool& tool);

// Pulls the tool up out of the tray, `aside` points right of its middle. The finger stays down.
void takeOut(GameSession& game, const Tool& tool, float aside = 0);
// Moves the held tool until it acts on `target`.
void steerTool(GameSession& game, const Tool& tool, Vec2 target, int frames = 8);
// Moves the held tool to and fro over an area, from the top down, in rows at most `spacing` apart.
void rub(GameSession& game, const Tool& tool, const Rect& area, float spacing = 40, int framesPerRow = 8);
// Lifts the finger, and waits for the tool to be back in its place.
void putBack(GameSession& game);

}  // namespace game
