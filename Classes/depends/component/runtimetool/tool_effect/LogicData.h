#pragma once

#include <string>

namespace game {

class Tool;

// The logics' events. A listener reads `event.payload<LogicData>()`, and copies what it needs for later.
inline constexpr const char* kLogicBegin = "logic_begin";
inline constexpr const char* kLogicMove = "logic_move";
inline constexpr const char* kLogicDone = "logic_done";
inline constexpr const char* kLogicClick = "logic_click";

struct LogicData {
  Tool* tool = nullptr;
  // The bone that was hit or, from a logic that hits none, the bone name of the tool's row.
  std::string name;
};

}  // namespace game
