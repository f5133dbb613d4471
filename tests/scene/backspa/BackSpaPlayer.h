#pragma once

#include "Classes/scene/common/ToolRange.h"
#include "tests/support/GameSession.h"

// The touches that play the back spa. Each answers false when the game did not follow.
namespace game::backspa {

// The picture on a bone of the model, or null.
Node* place(const std::string& bone);
// Turns to the tool's page and pulls it out. The finger stays down. Null when there is no such tool.
Tool* pickUp(GameSession& game, ToolRange which);
// Lifts the held tool over to a bone, touching no other on the way.
void carryTo(GameSession& game, const Tool& tool, const std::string& bone);
// Waits for the patch with this data and rubs it for so many moves of one touch.
[[nodiscard]] bool rubPatch(GameSession& game, const std::string& data, int moves);

[[nodiscard]] bool squeezePimples(GameSession& game);
[[nodiscard]] bool coverScratches(GameSession& game);
[[nodiscard]] bool sootheRash(GameSession& game);
[[nodiscard]] bool massageWithOil(GameSession& game);
// Ends as the third stone is down.
[[nodiscard]] bool layStones(GameSession& game);
// Taps the finish tool. The change to the makeup scene follows.
[[nodiscard]] bool finish(GameSession& game);

}  // namespace game::backspa
