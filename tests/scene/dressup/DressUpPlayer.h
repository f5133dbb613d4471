#pragma once

#include "tests/support/Dragging.h"

// Plays dress-up with real touches, on any screen shape. A step answers whether it had its effect. Items count from 1.
namespace game::dressup {

// The picture on the model's bone <category>_<part>; empty when it shows none.
std::string worn(const std::string& category, int part = 1);
bool wears(const std::string& category, long index);

// Raises the table and scrolls its row as need be, taps the category's box and waits for the grid to come to rest.
bool openCategory(GameSession& game, const std::string& category);
// Presses an item until its icon lifts; the finger stays down.
void liftItem(GameSession& game, long index);

bool putOnByTap(GameSession& game, const std::string& category, long index);
bool putOnByDrag(GameSession& game, const std::string& category, long index);
// A whole outfit, partly dragged. Hair and jewellery stay as they are.
bool dress(GameSession& game);
// Presses Next.
bool finish(GameSession& game);

}  // namespace game::dressup
