/*
 * Ties the tools to the item grid and gathers the finished makeup into sprites. Opening a tool's
 * category stores the tool in currentGridTool, and itemClick() reads it to send the chosen item to
 * the tool's painter or onto the model. A page change forgets the tool. The names collected in
 * initModule() serve both ways of saving: one merged picture, or a sprite for each bone.
 */
#include "Classes/depends/module/makeup/MakeUpLayer.h"

#include <bit>

#include "Classes/depends/component/runtimetool/tool_effect/PaintLogics.h"
#include "Classes/depends/module/BonePictures.h"
#include "Classes/ui/Capture.h"

namespace game {
namespace {

const std::string& categoryOf(const Tool* tool) { return tool->getToolBean().targetPath; }

// The fraction is dropped before the test, so 512.5 passes as 512; 0 does not pass.
bool isPowerOfTwo(float length) { return std::has_single_bit(static_cast<unsigned>(length)); }

}  // namespace

void MakeUpLayer::initModule() {
  initSaveBoneNames(saveBoneNames);
  initGridAndAdapter();
}

void MakeUpLayer::onEnter() {
  ToolLayer::onEnter();
  // The manager is shared and can outlive this layer, so the callback is tied to the layer's life.
  ToolManager::getInstance()->setToolClickCallback(whileAlive(this, [this](Tool* tool) { toolClick(tool); }));
}

void MakeUpLayer::toolBegin(Tool* tool) {
  if (admitTool(tool)) openGridOf(tool);
}

void MakeUpLayer::toolClick(Tool* tool) {
  if (tool != currentGridTool) return openGridOf(tool);
  hideGrid();
  // With the tool forgotten, the next tap counts as a first one and opens the grid again.
  currentGridTool.reset();
}

void MakeUpLayer::openGridOf(Tool* tool) {
  if (categoryOf(tool).empty()) return hideGrid();
  // The grid already shows this category, so it is not filled a second time.
  if (tool == currentGridTool) return;
  currentGridTool = tool;
  changeGridData(categoryOf(tool));
  showGrid();
}

void MakeUpLayer::pageChange(long) {
  currentGridTool.reset();
  hideGrid();
}

void MakeUpLayer::itemClick(GridView*, long index) {
  // Null when no grid was opened on this page, or when the tool itself is gone, since the pointer
  // is weak.
  Tool* tool = currentGridTool;
  if (!tool) return;
  if (auto* painter = tool->getLogic<Logic_MakeUp>()) {
    // The index is set first, so that the effect started below already runs with the new paint.
    painter->updateIndex(index);
    ToolManager& manager = *ToolManager::getInstance();
    manager.executeEffect(tool, tool->getClickState(), manager.getClickNames(), true);
  } else {
    changeClothes(categoryOf(tool), index);
  }
  if (adapter) adapter->setChoose(index);
}

void MakeUpLayer::changeClothes(const std::string& category, long index) {
  if (!model) return logError("没有初始化MakeUp界面的模特...");
  // An item without pictures for its later parts leaves those bones as they were; only the first
  // is emptied.
  dressBones(*model, getMakeUpRootPath(), category, index, HideMissing::First);
}

Sprite* MakeUpLayer::renderBones(const std::vector<std::string>& boneNames, float dx, float dy) {
  verify(isPowerOfTwo(makeUpSize.width) && isPowerOfTwo(makeUpSize.height),
         "Mipmap texture only works in POT textures");
  RenderTexture* picture = RenderTexture::create(makeUpSize);
  if (!picture) return nullptr;
  for (const std::string& name : boneNames) {
    Node* display = model ? model->getDisplay(name) : nullptr;
    if (!display) continue;
    const Vec2 position = display->getPosition();
    // Moves the model's origin to its place in the picture: with a width of 512 and dx = 10, a
    // display at x = -20 is drawn at 246. The display still belongs to the model, so its old
    // position is put back after the capture.
    display->setPosition(position + Vec2(makeUpSize.width / 2 + dx, dy));
    picture->capture(display);
    display->setPosition(position);
  }
  // Mipmaps are derived from the full-size picture, so this has to follow the last bone.
  picture->getTexture()->generateMipmaps();
  return createUprightSprite(*picture);
}

Sprite* MakeUpLayer::getMakeUpSprite(const std::string& boneName) {
  if (!model) logError("makeup model 未初始化...");
  const auto* canvas = model ? model->getDisplay<ScribbleArmatureNode>(boneName) : nullptr;
  // The empty sprite spares callers a null check; saveMakeUpInMap() uses the result without one.
  return canvas ? createUprightSprite(*canvas->getCanvas()) : Sprite::create();
}

void MakeUpLayer::saveMakeUpInMap(std::map<std::string, RefPtr<Sprite>>& sprites, bool mipmap) {
  sprites.clear();
  for (const std::string& name : saveBoneNames) {
    Sprite* sprite = sprites[name] = getMakeUpSprite(name);
    if (mipmap && sprite->getTexture()) sprite->getTexture()->generateMipmaps();
  }
}

}  // namespace game
