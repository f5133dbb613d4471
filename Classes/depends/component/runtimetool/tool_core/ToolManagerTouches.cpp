// The manager's life of one touch: pressed, then tapped, used or refused.
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/util/Callback.h"
#include "engine/core/Events.h"

namespace game {
namespace {

// A finger that rests this long without travelling past kDragDistance begins the use on its own.
constexpr float kHoldSeconds = 0.3f;
constexpr const char* kHoldTimer = "hold";

}  // namespace

bool ToolManager::toolTouchBegin(const Touch& touch) {
  if (!isRegistered() || tools.empty()) return false;
  // A refused tool may still be current. Putting it down here gives back its z order before savedZ
  // is overwritten for the new one.
  if (currentTool) cancelCurrentTool();

  Tool* touched = findTool(touch);
  useStarted = false;
  // Set before exitActive(), which hands it to the after effect of the tool being put away. It is
  // true only when the touch hit no tool and falls to the active one.
  fromActive = !touched && activeTool;
  if (touched && activeTool && touched != activeTool) {
    activeTool->setCurrentTouch(touch);
    exitActive();
  }
  currentTool = touched ? touched : activeTool.get();
  if (!currentTool) return false;

  movedDistance = 0;
  inUse = true;
  savedZ = currentTool->getZOrder();
  currentTool->setZOrder(maxZ + 1);
  currentTool->setCurrentTouch(touch);
  if (admitOrRefuse()) {
    runEffect(&Tool::getBeforeState, beforeNames);
    if (isDriving()) delayToExecuteMoveEffect();
  }
  return true;
}

void ToolManager::toolTouchMove(const Touch& touch) {
  if (!isDriving()) return;
  if (useStarted) {
    currentTool->toolTouchMove(touch);
    currentTool->executeLogicMove(touch);
    if (isDriving()) report(moveCallback);
    return;
  }
  currentTool->setCurrentTouch(touch);
  // This adds up the length of the path, not the distance from the start: 4 to the right and 4
  // back count as 8.
  movedDistance += glm::length(touch.delta());
  if (movedDistance > kDragDistance && admitOrRefuse()) startDrag();
}

void ToolManager::toolTouchEnd(const Touch& touch) {
  if (!isDriving()) return;
  currentTool->toolTouchEnd(touch);
  // useStarted tells a hold or a drag from a tap. currentTool may be dropped only afterwards,
  // because the effects and callbacks run on it.
  useStarted ? finishUse() : tap();
  currentTool.reset();
}

void ToolManager::toolTouchCancel(const Touch& touch) {
  if (!isDriving()) return;
  currentTool->toolTouchEnd(touch);
  strokeOpen_ = true;  // a cancelled touch ends the logic's stroke even when it had not begun one
  finishUse();
  currentTool.reset();
}

void ToolManager::onExit() {
  if (isDriving()) {
    useStarted ? finishUse() : toolExitUse();
    currentTool.reset();
  }
  Node::onExit();
}

// A refused tool stays current until the next touch, which may well be meant for it: so it is left unlocked.
void ToolManager::cancelCurrentTool() {
  dispatchEvent(kCancelEvent, currentTool.get());
  toolExitUse();
  currentTool.reset();
}

Tool* ToolManager::findTool(const Touch& touch) const {
  for (Tool* tool : tools)
    if (tool->toolTouchBegin(touch)) return tool;
  return nullptr;
}

bool ToolManager::isToolCanUse() const {
  const auto ask = touchToolCallback;  // it may replace itself
  return !ask || ask(currentTool);
}

bool ToolManager::admitOrRefuse() {
  // isDriving() is read after the callback, in case that has ended the use. A refusal while
  // inScroll is set leaves the use open and unreported, so a later drag or tap asks again.
  if (isToolCanUse()) return isDriving();
  if (!inScroll) {
    report(notUseCallback);
    toolExitUse();
  }
  return false;
}

void ToolManager::delayToExecuteMoveEffect() {
  useStarted = false;
  timers().once(kHoldTimer, kHoldSeconds, [this] { executeMoveEffect(); });
}

void ToolManager::stopExecuteMoveEffect(bool markStarted) {
  timers().cancel(kHoldTimer);
  // With false, a stroke that has already begun stays marked as begun, and only the timer goes.
  useStarted |= markStarted;
}

void ToolManager::executeMoveEffect() {
  if (!isDriving()) return;
  startStroke();
  // The logic, the effect and the callback may each end the use, so every step checks again.
  if (isDriving()) runEffect(&Tool::getUsingState, usingNames);
  if (isDriving()) report(beginCallback);
}

void ToolManager::startDrag() {
  startStroke();
  if (isDriving()) report(beginCallback);
  if (isDriving()) runEffect(&Tool::getUsingState, usingNames);
}

void ToolManager::startStroke() {
  stopExecuteMoveEffect(true);
  // Set before the logic runs: if executeLogicDown() itself ends the use, putDown() still sends
  // the matching executeLogicUp().
  strokeOpen_ = true;
  currentTool->executeLogicDown();
}

void ToolManager::finishUse() {
  putDown();
  runEffect(&Tool::getAfterState, afterNames);
  report(endCallback);
}

void ToolManager::tap() {
  putDown();
  // The tray clears its scroll mode before it passes on the touch end, so a refusal held back at
  // the touch begin is reported here.
  if (!admitOrRefuse()) return;
  currentTool->executeLogicClick();
  report(clickCallback);
  runEffect(&Tool::getClickState, clickNames);
}

void ToolManager::toolExitUse() {
  inUse = false;
  putDown();
  runEffect(&Tool::getAfterState, afterNames);
  // Releases at once any lock that the after effect has just taken. The tool stays current, unlike
  // in toolExit().
  if (currentTool) currentTool->setActionLock(false);
}

void ToolManager::toolExit(bool runAfterEffect) {
  inUse = false;
  putDown();
  if (runAfterEffect) runEffect(&Tool::getAfterState, afterNames);
  currentTool.reset();
}

void ToolManager::exitActive() {
  // Emptied first, so that a call back into exitActive() from the logic or the effect below finds
  // nothing left to exit.
  Tool* tool = std::exchange(activeTool, nullptr);
  if (!tool) return;
  if (tool == currentTool) {
    strokeOpen_ = false;  // it gets its touch end below
    toolExit(false);
  }
  tool->executeLogicUp();
  executeEffect(tool, tool->getAfterState(), afterNames, fromActive);
}

// Every way out of a use passes through here, so that no loop sound, particle or timer outlasts it.
void ToolManager::putDown() {
  timers().cancel(kHoldTimer);
  useStarted = false;
  movedDistance = 0;
  // Clearing the flag as it is read gives a stroke one executeLogicUp(), even if the logic leads
  // back here.
  const bool owesTouchEnd = std::exchange(strokeOpen_, false);
  if (!currentTool) return;
  currentTool->setZOrder(savedZ);
  if (owesTouchEnd) currentTool->executeLogicUp();
}

void ToolManager::runEffect(int (Tool::*index)() const, const Names& names) {
  if (Tool* tool = currentTool) executeEffect(tool, (tool->*index)(), names, fromActive);
}

void ToolManager::report(const Callback& callback) {
  if (currentTool) callIfSet(callback, currentTool.get());
}

}  // namespace game
