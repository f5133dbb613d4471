#pragma once

#include <string>

#include "Classes/util/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

// What a tool's logic needs from the tool's row of the table, and the model that it works on.
struct ToolBean {
  WeakPtr<Node> model;
  std::string boneName;
  std::string brushPath;
  // A picture for most logics; in the makeup layer also the category of the tool's item grid.
  std::string targetPath;
  std::string particle;
  std::string soundLoop;
  std::string soundClick;
};

}  // namespace game
