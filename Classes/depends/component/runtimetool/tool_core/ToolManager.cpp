/*
 * Manages the life of the single manager, its list of tools and its lists of class names. A scene
 * attaches it with registerManager(), then adds tools, and detaches it with clear() before another
 * scene can attach it. Effects and logics are stored as indexes into the name lists, and
 * RuntimeFactory makes a new object from the name at each use.
 */
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"

#include <algorithm>

#include "Classes/depends/component/runtimetool/tool_effect/Effect.h"
#include "Classes/ui/touch/Touching.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

RefPtr<ToolManager>& instance() { return lasting<RefPtr<ToolManager>>(); }

}  // namespace

// The first call after releaseManager() makes a new manager with empty name lists, so indexes
// obtained earlier have to be added again.
ToolManager* ToolManager::getInstance() {
  if (!instance()) {
    instance() = makeRef<ToolManager>();
    instance()->setContentSize(visibleSize());
  }
  return instance();
}

void ToolManager::releaseManager() {
  // Asks instance() directly, since getInstance() would make a manager just to release it.
  if (!instance()) return;
  instance()->clear(true);
  instance()->clearToolfnCall();
  instance().reset();
}

void ToolManager::registerManager(Node* parent, int zOrder) {
  if (!verify(!getParent(), "ToolManager 已注册,要重新注册请先调用clear()")) return;
  parent->addChild(this, zOrder);
  removeTouchListener(listener_);  // a parent that died has not cleared the manager
  listener_ = bindTouches(this, Swallow::Yes, &ToolManager::toolTouchBegin, &ToolManager::toolTouchMove,
                          &ToolManager::toolTouchEnd, &ToolManager::toolTouchCancel);
}

void ToolManager::clear(bool all) {
  // The use is ended first, while the tools are still listed and the manager is still attached.
  toolExit(false);
  activeTool.reset();
  inScroll = false;
  removeTouchListener(listener_);
  removeFromParent();
  if (!all) return;
  // The call may come from an event that one of these tools is sending.
  for (Tool* tool : tools) keepForFrame(tool);
  tools.clear();
}

void ToolManager::clearToolfnCall() {
  beginCallback = moveCallback = endCallback = clickCallback = notUseCallback = nullptr;
  touchToolCallback = nullptr;
}

void ToolManager::registerTool(Tool* tool) {
  // Without a parent the logic would be given a null node. A tool that is already listed is left
  // alone, so its logic and default effect are not started twice.
  if (!isRegistered() || std::ranges::find(tools, tool, &RefPtr<Tool>::get) != tools.end()) return;
  tools.push_back(tool);
  tool->refreshLogic(tool->getLogicCode());
  executeEffect(tool, tool->getDefaultState(), defaultNames, false);
  maxZ = std::max(maxZ, tool->getZOrder());
}

bool ToolManager::isRegistered() const {
  if (!getParent()) logError("ToolManager 未注册...");
  return getParent() != nullptr;
}

int ToolManager::isContain(const Names& names, const std::string& name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Adding "A", "B" and "A" to an empty list answers 0, 1 and 0.
int ToolManager::addName(Names& names, const std::string& name) {
  if (isContain(names, name) < 0) names.push_back(name);
  return isContain(names, name);
}

OperateLogic* ToolManager::getLogic(int index) const {
  if (index >= 0 && index < std::ssize(logicNames))
    return RuntimeFactory::getInstance()->getRuntimeByName<OperateLogic>(logicNames[index]);
  logError("无效的逻辑处理下标:%d", index);
  return nullptr;
}

void ToolManager::executeEffect(Tool* tool, int index, const Names& names, bool routedToActive) {
  if (index < 0 || index >= std::ssize(names)) return logError("无效的效果下标:%d", index);
  const std::string& name = names[index];
  // The name "none" is a valid entry for a tool without an effect, so it is not logged as an
  // error. It is tested before the lock; a locked tool is passed over without a log.
  if (name == "none") return logInfo("无效果");
  if (tool->isActionLock()) return;
  Effect* effect = RuntimeFactory::getInstance()->getRuntimeByName<Effect>(name);
  if (!effect) return logError("没有找到名为%s的效果", name.c_str());
  effect->execute(tool, routedToActive);
}

}  // namespace game
