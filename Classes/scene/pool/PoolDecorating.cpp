/*
 * Lets the player fill three places with pictures from a grid. A check box picks the category and
 * loads its icons; a tap or a drop then ends in applyItem, which puts the picture in that
 * category's slot. The slot and arrow sprites are made hidden at the start and found again by key
 * in decorationMap. initDecoration has to run before a check box is used, since it makes the grid,
 * the adapter and the sprites.
 */
#include "Classes/scene/pool/PoolDecorating.h"

#include "Classes/scene/common/Buttons.h"
#include "Classes/scene/common/SlidingGrid.h"
#include "Classes/scene/common/Sounds.h"
#include "Classes/scene/pool/PoolEffects.h"
#include "engine/core/Log.h"

namespace game {
namespace {

struct Slot {
  const char* category;
  Vec2 point;
};
// A category is at once a folder name, a key of decorationMap and the name that its check box has
// to bear.
constexpr Slot kSlots[] = {{"food_cart", {453, 798}}, {"sunshade", {210, 799}}, {"decoration", {305, 460}}};

constexpr float kGridEnds = 80, kGridGap = 10;
constexpr Vec2 kGridInset{15, 35};
constexpr float kLongPressSeconds = 0.25f;

std::string slotPicture(const std::string& category, long index) {
  return format("content/cleanpool/%s/%ld.png", category.c_str(), index);
}

std::string tipKey(const std::string& category) { return category + "_tip"; }

}  // namespace

PoolDecorating::PoolDecorating(StudioLayer& scene, std::function<void()> onFinished)
    : scene_(scene), onFinished_(std::move(onFinished)) {
  scene.getRoot()->setVisible(false);
}

void PoolDecorating::initDecoration() {
  scene_.getRoot()->setVisible(true);
  scene_.playTimeline("in");
  initGridView();
  // Follows initGridView, as the picker is bound to the grid and the adapter made there.
  initPicker();
  for (const auto& [name, point] : kSlots) {
    addDecorations(slotPicture(name, 1), point, name, false);
    addDecorations("content/cleanpool/pool/arrow_big.png", point, tipKey(name), true);
  }
}

void PoolDecorating::initGridView() {
  Node* gridBox = orBlank(StudioLayer::findViewByName(scene_.getRoot(), "box2"));
  // The grid is 80 shorter than its box. In a box of 200 by 500 it measures 200 by 420 and is
  // placed at (100, 210) + (15, 35) = (115, 245).
  const Size size{gridBox->getContentSize().width, gridBox->getContentSize().height - kGridEnds};
  gridView = GridView::create(size);
  gridView->setPosition(size.center() + kGridInset);
  gridView->setHSpace(kGridGap);
  gridView->setDirection(GridView::Direction::VERTICAL, 1);
  gridBox->addChild(gridView);
  adapter = IAPAdapterM::createM(gridView, SlidingGrid::kSelectionPicture);
}

void PoolDecorating::initPicker() {
  picker_.emplace(scene_, *gridView, *adapter,
                  GridPicker::Style{"content/cleanpool/food_cart/icon/1.png", kLongPressSeconds});
  picker_->onTapped = picker_->onDropped = [this](long index) { applyItem(index); };
  picker_->onLifted = [this](TargetingSprite& icon) { beginDrag(icon); };
  picker_->onDragEnded = [this] { endDrag(); };
}

void PoolDecorating::addDecorations(const std::string& picture, Vec2 point, const std::string& key, bool isTip) {
  Sprite* sprite = addSprite(scene_.getContentLayer(), picture, point);
  sprite->setVisible(false);
  if (isTip) sprite->runAction(arrowPulse());
  // emplace keeps the first sprite under a key, so a slot and its arrow need different keys.
  decorationMap.emplace(key, sprite);
}

Sprite* PoolDecorating::findDecoration(const std::string& key) const {
  const auto found = decorationMap.find(key);
  return found == decorationMap.end() ? nullptr : found->second.get();
}

void PoolDecorating::onCheckBoxClick(CheckBox* sender, CheckBox::EventType type) {
  playSound("sound/tool/select7.mp3");
  if (type == CheckBox::EventType::UNSELECTED) return hideGrid();

  // The boxes act as a radio group: the one tapped stays selected, and the others are cleared.
  for (Node* child : orBlank(StudioLayer::findViewByName(scene_.getRoot(), "box1"))->getChildren()) {
    if (auto* box = dynamic_cast<CheckBox*>(child)) box->setSelected(box == sender);
  }
  category = sender->getName();
  changeGridData(category);
  showGrid();
  // The exchange lets the button be added at the first choice only.
  if (!std::exchange(downButtonAdded, true)) addDownButton();
}

void PoolDecorating::addDownButton() {
  Button* button = orBlank(Button::create(kNextButtonPicture));
  placeAsNextButton(button);
  button->setTouchCallback(whenReleased([this, button] {
    scene_.playTimeline("out_1");
    // Hidden and disabled before onFinished_ runs, so that a second tap cannot finish the step
    // again.
    button->setVisible(false);
    button->setEnabled(false);
    onFinished_();
  }));
  scene_.addToUILayer(button);
}

std::string PoolDecorating::getIconPath(const std::string& name) {
  return format("content/cleanpool/%s/icon", name.c_str());
}

void PoolDecorating::changeGridData(const std::string& name) {
  adapter->setData(getIconData(name), name);
  adapter->defaultChoose();
}

// A category with no slot leaves everything as it is. The slot stays hidden until its first
// choice; index 3 of sunshade then shows content/cleanpool/sunshade/3.png.
void PoolDecorating::applyItem(long index) {
  Sprite* slot = findDecoration(category);
  if (!slot) return;
  slot->setVisible(true);
  slot->setPicture(slotPicture(category, index));
  playParticle(scene_, "particle/changedone.plist", slot->getPosition());
  adapter->setChoose(index);
  playSound("sound/ui/fix_success.mp3");
  playSound("sound/model/cleanpool/cleanpool_decoration1.mp3");
}

void PoolDecorating::beginDrag(TargetingSprite& icon) {
  // Kept for endDrag, which then hides the arrow shown here even if the category has changed
  // meanwhile.
  shownTip_ = findDecoration(tipKey(category));
  if (shownTip_) shownTip_->setVisible(true);
  icon.addResponseRectByNode(shownTip_);
}

void PoolDecorating::endDrag() {
  if (shownTip_) shownTip_->setVisible(false);
}

}  // namespace game
