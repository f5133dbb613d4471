/*
 * Runs the item grid for the tool in use: tiles are loaded by category, a clicked item must pass
 * the unlock check, and only then does the base layer handle it.
 */
#include "Classes/depends/component/gridview/IAPAdapterM.h"
#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/ui/flow/GameData.h"

namespace game {
namespace {

constexpr float kGridLift = 5;
constexpr float kRemarkDelay = 1;

}  // namespace

void MakeUpScene::initGridAndAdapter() {
  slidingGrid_ = SlidingGrid::addTo(*this, {"in_item", "out_item"}, kGridLift);
  if (!slidingGrid_) return;
  grid = slidingGrid_;
  grid->setOnItemClick([this](GridView* sender, long index) { itemClick(sender, index); });
  adapter = IAPAdapterM::createM(grid, SlidingGrid::kSelectionPicture);
}

void MakeUpScene::showGrid() {
  gridShown = true;
  if (slidingGrid_->isLeaving() || !getActionTimeLine()->isPlaying()) slidingGrid_->show();
}

void MakeUpScene::hideGrid() {
  gridShown = false;
  // With no current tool, itemClick ignores taps on tiles that are still sliding away. A grid that
  // was already hidden leaves the tool alone.
  if (slidingGrid_->isVisible()) currentGridTool = nullptr;
  slidingGrid_->hide();
}

Adapter::Items MakeUpScene::loadIconData(const std::string& category) {
  return iconCache[category] = SlidingGrid::loadTiles(getIconPath(category));
}

void MakeUpScene::itemClick(GridView* sender, long index) {
  if (!currentGridTool || !unlock_.admitItem(sender, currentGridTool->getToolBean().targetPath, index)) return;
  MakeUpLayer::itemClick(sender, index);
  playSound("sound/tool/tweezers_pick.mp3");
  timers().once("delayPlayMusic", kRemarkDelay, [this] { delayPlayMusic(); });
}

void MakeUpScene::changeClothes(const std::string& category, long index) {
  MakeUpLayer::changeClothes(category, index);
  GameData::getInstance()->setMakeUpData(category, index);
  // Bones are numbered from 1 without gaps: for "blusher" this shows blusher_1 and blusher_2 and
  // stops at the first number that has no bone.
  for (int layer = 1; const Bone* bone = model->getBone(format("%s_%d", category.c_str(), layer)); ++layer) {
    setBoneOpacity(bone->getName(), 255);
  }
}

}  // namespace game
