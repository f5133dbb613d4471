#pragma once

#include "Classes/depends/component/runtimetool/tool_core/ToolPageControl.h"

namespace game {

// Makes a tool of each row of a tool table, puts it on its page of the tray and registers it with the ToolManager.
// A table that cannot be read adds nothing.
void loadToolTable(const std::string& path, ToolPageControl& tray, Node* model,
                   const std::function<void(Tool*)>& toolAdded);

}  // namespace game
