#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/depends/component/runtimetool/tool_core/Tool.h"

namespace game {

// Routes touches to the tools: finds the one under the finger, asks the scene whether it may be used, tells a tap from
// a use, and runs the tool's effects and logic. There is one for the process, which each scene attaches to itself.
//
// Any effect, callback or logic event may end the use or clear the manager, so no step relies on the one before.
class ToolManager : public Node {
 public:
  using Names = std::vector<std::string>;
  using Callback = std::function<void(Tool*)>;
  // Sent, with the tool as its payload, when a touch begins while a tool is still current from an earlier one.
  static constexpr const char* kCancelEvent = "cancel_current_tool";
  // A finger that has travelled further than this is dragging.
  static constexpr float kDragDistance = 10;

  static ToolManager* getInstance();
  static void releaseManager();

  void registerManager(Node* parent, int zOrder);
  void unregisterManager() { removeFromParent(); }
  // Detaches the manager and, with `all`, forgets the tools. The callbacks stay.
  void clear(bool all);
  void clearToolfnCall();
  // Gives the tool its logic and runs its default effect. Tools are hit-tested in the order of registration.
  void registerTool(Tool* tool);

  void setToolBeginCallback(Callback callback) { beginCallback = std::move(callback); }
  void setToolMoveCallback(Callback callback) { moveCallback = std::move(callback); }
  void setToolEndCallback(Callback callback) { endCallback = std::move(callback); }
  void setToolClickCallback(Callback callback) { clickCallback = std::move(callback); }
  // May this tool be used now? Asked at touch down, at the start of a drag and at the end of a tap.
  void setTouchToolCallback(std::function<bool(Tool*)> callback) { touchToolCallback = std::move(callback); }
  void setToolNotUseCallback(Callback callback) { notUseCallback = std::move(callback); }

  // These answer the index of a class name in its list, which it keeps for the life of the process.
  int addDefaultEffect(const std::string& name) { return addName(defaultNames, name); }
  int addBeforeEffect(const std::string& name) { return addName(beforeNames, name); }
  int addUsingEffect(const std::string& name) { return addName(usingNames, name); }
  int addAfterEffect(const std::string& name) { return addName(afterNames, name); }
  int addClickEffect(const std::string& name) { return addName(clickNames, name); }
  int addLogic(const std::string& name) { return addName(logicNames, name); }
  // -1 when it is not there.
  static int isContain(const Names& names, const std::string& name);
  const Names& getClickNames() const { return clickNames; }
  // A new logic; null when no class has that name.
  OperateLogic* getLogic(int index) const;
  void executeEffect(Tool* tool, int index, const Names& names, bool routedToActive);

  // The active tool stays in use after the finger is lifted, and gets every touch that hits no tool.
  void enterActive(Tool* tool) { activeTool = tool; }
  bool isActive(const Tool* tool) const { return activeTool == tool; }
  void exitActive();

  bool isToolCanUse() const;
  // Cuts the use short and sends the tool back. It stays current, so toolEnterUse() can give it to the finger again.
  void toolExitUse();
  void toolEnterUse() { inUse = true; }
  // Cuts the use short for good.
  void toolExit(bool runAfterEffect);
  // While the tray has not decided between paging and dragging, a refusal is silent.
  void setToolInScroll(bool undecided) { inScroll = undecided; }
  bool isExecuteMove() const { return useStarted; }
  // The hold timer, which starts the use of a tool that is pressed but not moved.
  void delayToExecuteMoveEffect();
  void stopExecuteMoveEffect(bool markStarted);

  // The tray passes on the touches that begin in it.
  bool toolTouchBegin(const Touch& touch);
  void toolTouchMove(const Touch& touch);
  void toolTouchEnd(const Touch& touch);
  void toolTouchCancel(const Touch& touch);

  void onExit() override;

 private:
  static int addName(Names& names, const std::string& name);

  // Logs when it is not.
  bool isRegistered() const;
  bool isDriving() const { return currentTool && inUse; }
  void cancelCurrentTool();
  Tool* findTool(const Touch& touch) const;
  bool admitOrRefuse();
  void executeMoveEffect();
  void startDrag();
  void startStroke();
  void finishUse();
  void tap();
  void putDown();
  void runEffect(int (Tool::*index)() const, const Names& names);
  void report(const Callback& callback);

  float movedDistance = 0;
  bool inScroll = false, fromActive = false, useStarted = false, inUse = true;
  // The current tool's logic has had its touch down, and is owed its touch end.
  bool strokeOpen_ = false;
  Callback beginCallback, moveCallback, endCallback, clickCallback, notUseCallback;
  std::function<bool(Tool*)> touchToolCallback;
  std::vector<RefPtr<Tool>> tools;
  WeakPtr<Tool> activeTool, currentTool;
  Names defaultNames, beforeNames, afterNames, usingNames, clickNames, logicNames;
  int maxZ = 0, savedZ = 0;
  WeakPtr<TouchListener> listener_;
};

}  // namespace game
