#pragma once

#include "tests/support/Dragging.h"

// Plays the pool game with real touches, on any screen shape. A step answers whether it had its effect.
namespace game::pool {

enum class Order { LeftToolFirst, RightToolFirst };

inline constexpr const char* kTongs = "tool_towel";
inline constexpr const char* kPicker = "tool_garbage";
inline constexpr const char* kNet = "tool_leave";
inline constexpr const char* kSponge = "tool_dirty";

// How many pieces are left for the tool.
int piecesLeft(const std::string& tool);
// Waits until the tool can be taken, and puts a finger on it. Null when it cannot be had.
HBSprite* takeTool(GameSession& game, const std::string& tool);
// With the tongs or the picker in hand: grips the next piece; carries it to the box.
void gripPiece(GameSession& game, HBSprite& tool);
void carryToBox(GameSession& game, HBSprite& tool);
// With the sponge in hand: rubs over the middle of the next spot until it is gone.
bool rubSpot(GameSession& game, HBSprite& sponge);

bool clearLitter(GameSession& game, const std::string& tool);
bool scoopLeaves(GameSession& game);
bool scrubSpots(GameSession& game);
bool clearAllLitter(GameSession& game, Order order = Order::LeftToolFirst);
// Waits until the category buttons have come in.
bool waitForDecorating(GameSession& game);

void openCategory(GameSession& game, const std::string& category);
// The middle of an item of the open grid, counted from 1.
Vec2 itemPlace(long index);
// Presses an item until its icon lifts; the finger stays down.
void liftItem(GameSession& game, long index);
// One item of each category, the last of them dragged.
bool decorate(GameSession& game);
// Presses the button that ends decorating, and with it the game.
bool finish(GameSession& game);

}  // namespace game::pool
