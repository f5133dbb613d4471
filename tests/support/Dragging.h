#pragma once

#include "Classes/ui/HBSprite.h"
#include "tests/support/GameSession.h"

namespace game {

// The sprite in the running scene that shows a picture whose path contains the text; null when none is to be seen.
Sprite* findPicture(const std::string& text);
std::vector<Sprite*> findPictures(const std::string& text);
// The touchable sprite with this data, or null.
HBSprite* findByData(const std::string& data);

// With the finger down on a sprite that has a drag point, moves it until the sprite's judge point lies at `target`.
void steerTo(GameSession& game, const HBSprite& held, Vec2 target, int frames = 24);

// Swipes along a list's window until the item lies within it. Answers the item's middle.
Vec2 swipeIntoView(GameSession& game, const Node& list, const Node& item);
// The same for an item of the running scene's grid, counted from 1.
Vec2 reachGridItem(GameSession& game, long index);
// Whether that item has the frame of the chosen one; the badge of a locked one.
bool isFramed(long index);
bool hasBadge(long index);

// What the running scene's gauge shows.
float progress();
// False when the screen stays locked.
bool waitUntilUnlocked(GameSession& game);

}  // namespace game
