#include "Classes/depends/component/gridview/IAPAdapterM.h"
#include "Classes/depends/component/runtimetool/tool_effect/PaintLogics.h"
#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/scene/makeup/MakeUpTray.h"
#include "Classes/ui/flow/GameData.h"

namespace game {
namespace {

constexpr float kGridLift = 5;
constexpr float kRemarkDelay = 1;
constexpr long kOtherBrows = 2;

}  // namespace

void MakeUpScene::initGridAndAdapter() {
  slidingGrid_ = SlidingGrid::addTo(*this, {"in_item", "out_item"}, kGridLift);
  if (!slidingGrid_) return;
  grid = slidingGrid_;
  grid->setOnItemClick([this](GridView* sender, long index) { itemClick(sender, index); });
  adapter = IAPAdapterM::createM(grid, SlidingGrid::kSelectionPicture);
}

// She wears the pencil's first brows from the start, so drawing those would show nothing.
void MakeUpScene::offerOtherBrows() {
  const Tool* pencil = makeup::kBrowPencil.toolAt(*tray);
  auto* logic = pencil ? pencil->getLogic<Logic_MakeUp>() : nullptr;
  if (!logic) return;
  logic->updateIndex(kOtherBrows);
  adapter->rememberChoice(pencil->getToolBean().targetPath, kOtherBrows);
}

void MakeUpScene::showGrid() {
  gridShown = true;
  if (slidingGrid_->isLeaving() || !getActionTimeLine()->isPlaying()) slidingGrid_->show();
}

void MakeUpScene::hideGrid() {
  gridShown = false;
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
  for (int layer = 1; const Bone* bone = model->getBone(format("%s_%d", category.c_str(), layer)); ++layer) {
    setBoneOpacity(bone->getName(), 255);
  }
}

}  // namespace game
