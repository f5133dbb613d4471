/*
 * Turns the rows of a table into tools. createTool() builds each tool with its points, effects and
 * logic; then it is placed in the tray, registered and handed to `toolAdded`, in that order, so
 * the callback finds it on its page.
 */
#include "Classes/depends/component/runtimetool/tool_core/ToolTable.h"

#include <cstdio>

#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/util/CSVParse.h"
#include "engine/core/Value.h"

namespace game {
namespace {

// Refers to the table without owning it, so the table must outlive the row.
struct Row {
  const CSVParse& table;
  unsigned number;

  const char* operator[](const char* column) const { return table.getDatas(number, column); }
};

// "{x,y}"; any other text reads as (0, 0).
Vec2 parsePoint(const char* text) {
  Vec2 point{0, 0};
  char closing = 0;
  // `closing` shows that the text is complete: "{12,30}" gives (12, 30), while "{12,30" leaves it
  // 0 and reads as (0, 0).
  std::sscanf(text, " {%f ,%f %c", &point.x, &point.y, &closing);
  return closing == '}' ? point : Vec2(0, 0);
}

Tool* createTool(const Row& row, Node* model) {
  Tool* tool = Tool::create(row["defaultImg"], row["selectImg"], row["useImg"]);
  if (!tool) return nullptr;
  tool->setToolTag(row["tag"]);
  tool->setDragPoint(parsePoint(row["dragPoint"]));
  tool->setResponsePoint(parsePoint(row["responsePoint"]));
  tool->setActionPoint(parsePoint(row["actionPoint"]));

  ToolManager& manager = *ToolManager::getInstance();
  // The tool keeps numbers instead of effect names, and the manager's runEffect() reads them back
  // during a touch.
  tool->setDefaultState(manager.addDefaultEffect(row["defaultEffect"]));
  tool->setBeforeState(manager.addBeforeEffect(row["beforeEffect"]));
  tool->setUsingState(manager.addUsingEffect(row["usingEffect"]));
  tool->setAfterState(manager.addAfterEffect(row["afterEffect"]));
  tool->setClickState(manager.addClickEffect(row["clickEffect"]));
  tool->setLogicCode(manager.addLogic(row["logic"]));
  tool->setLogicData({model, row["boneName"], row["brushPath"], row["targetPath"], row["particle"], row["soundLoop"],
                      row["soundClick"]});
  return tool;
}

}  // namespace

void loadToolTable(const std::string& path, ToolPageControl& tray, Node* model,
                   const std::function<void(Tool*)>& toolAdded) {
  const CSVParse* table = CSVParse::create(path);
  if (!table) return;
  table->reportIfCutOff(path);
  for (Row row{*table, 1}; row.number < table->getRows(); ++row.number) {
    Tool* tool = createTool(row, model);
    if (!tool) continue;
    // The column counts from 1 and addTool() from 0, so 2 becomes 1. A 0 becomes -1, which
    // addTool() raises to the first page.
    tray.addTool(tool, Value(row["page"]).asInt() - 1L);
    ToolManager::getInstance()->registerTool(tool);
    toolAdded(tool);
  }
}

}  // namespace game
