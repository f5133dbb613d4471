/*
 * Links a layer with the shared ToolManager and with its own tray. Entering the layer turns the
 * manager's callbacks into calls of the virtual hooks, so subclasses override the hooks and leave
 * the manager alone. A layer first claims the manager with resetToolManager() and then builds its
 * tray with loadTools(), which passes on the current model.
 */
#include "Classes/depends/module/makeup/ToolLayer.h"

#include "Classes/depends/component/runtimetool/tool_core/ToolTable.h"
#include "Classes/depends/module/BonePictures.h"
#include "engine/core/Log.h"

namespace game {
namespace {

constexpr int kManagerZ = 49;

}  // namespace

// The manager outlives the layer, and keeps these callbacks until the next layer takes it over.
void ToolLayer::onEnter() {
  ModelLayer::onEnter();
  const auto hook = [this](auto method) { return whileAlive(this, std::bind_front(method, this)); };
  ToolManager& manager = *ToolManager::getInstance();
  manager.setToolBeginCallback(hook(&ToolLayer::toolBegin));
  manager.setToolMoveCallback(hook(&ToolLayer::toolMove));
  manager.setToolEndCallback(hook(&ToolLayer::toolEnd));
  manager.setToolNotUseCallback(hook(&ToolLayer::toolCanNotUse));
  // This callback has to return an answer, so it checks the layer itself. Once the layer is gone
  // it answers true and refuses no tool.
  manager.setTouchToolCallback([layer = WeakPtr(this)](Tool* tool) { return !layer || layer->touchTool(tool); });
}

void ToolLayer::resetToolManager(Node* parent) {
  ToolManager& manager = *ToolManager::getInstance();
  manager.clear(true);
  manager.clearToolfnCall();
  manager.registerManager(parent ? parent : this, kManagerZ);
}

ToolPageControl* ToolLayer::loadTools(const std::string& path, float height, float marginBottom) {
  ToolPageControl* loaded = ToolPageControl::create(height);
  loaded->setMarginBottom(marginBottom);
  loaded->setPageChaneCallback(whileAlive(this, [this](long page) { pageChange(page); }));
  loadToolTable(path, *loaded, model, [this](Tool* tool) { toolAdded(tool); });
  currentPage = loaded->getCurPageIndex();
  return loaded;
}

bool ToolLayer::admitTool(Tool* tool) {
  const bool admitted = touchTool(tool);
  if (!admitted) ToolManager::getInstance()->toolExitUse();
  return admitted;
}

// The log line tells a missing model from a missing bone, since the result is null for both.
Bone* ToolLayer::findBone(const std::string& boneName) const {
  if (!model) logError("模特未初始化...");
  return model ? model->getBone(boneName) : nullptr;
}

void ToolLayer::changeBoneSkin(const std::string& boneName, const std::string& imagePath) {
  if (Bone* bone = findBone(boneName)) showOnBone(*bone, imagePath);
}

}  // namespace game
