#include "Classes/scene/common/GridPicker.h"

#include "Classes/scene/common/Props.h"
#include "Classes/util/Callback.h"

namespace game {
namespace {

constexpr int kIconZ = 200;
constexpr const char* kLongPress = "item_down_long";
constexpr float kFlyBackSeconds = 0.2f;

// An item is its icon, or a tile with the icon on it.
const Sprite* iconOf(Node* item) {
  Node* onTile = item ? item->getChildByName("icon") : nullptr;
  return dynamic_cast<Sprite*>(onTile ? onTile : item);
}

}  // namespace

GridPicker::GridPicker(JTLayer& scene, GridView& grid, IAPAdapterM& adapter, const Style& style)
    : scene_(scene), grid_(&grid), adapter_(&adapter), unlock_(scene), longPressSeconds_(style.longPressSeconds) {
  grid.setOnItemClick([this](GridView*, long index) { itemClick(index); });
  adapter.setTouchEventCall([this](Node* item, auto type) { onItemTouch(item, type); });
  initIconSprite(style);
}

void GridPicker::initIconSprite(const Style& style) {
  dragIcon = MoveIconSprite::create(style.iconPicture);
  if (!dragIcon) return;  // taps still work
  dragIcon->setVisible(false);
  dragIcon->setScale(style.iconScale);
  dragIcon->setDragPoint(kAnchorCenter);
  dragIcon->setResponsePoint(kAnchorCenter);
  dragIcon->setTouchEventCallBack([this](MoveIconSprite*, MoveIconSprite::TouchEventType type) {
    using enum MoveIconSprite::TouchEventType;
    if (type == ENDED || type == CANCELED) onIconReleased();
  });
  dragIcon->setRectEventCallBack([this](MoveIconSprite*, int, auto type) {
    if (type == MoveIconSprite::RectEventType::RELEASE) onIconDropped();
  });
  scene_.addToUILayer(dragIcon, kIconZ);
}

void GridPicker::itemClick(long index) {
  if (!pressRefused_ && admit(index)) callIfSet(onTapped, index);
}

void GridPicker::onItemTouch(Node* item, IAPAdapterM::TouchEventType type) {
  // A finger that strays is on its way to the target, so that does not stop the long press.
  if (!dragIcon || type == IAPAdapterM::TouchEventType::CANCEL) return;
  endDrag();
  if (type != IAPAdapterM::TouchEventType::DOWN) return;
  pressedIndex = adapter_->getIndexByNode(item);
  pressRefused_ = false;
  scene_.timers().once(kLongPress, longPressSeconds_, [this] { onLongPress(); });
}

// Whatever the finger did meanwhile, a long press lifts the icon; the grid then holds still under it.
void GridPicker::onLongPress() {
  const Sprite* icon = iconOf(grid_->getItemNode(pressedIndex));
  if (!icon) return;
  pressRefused_ = !admit(pressedIndex);
  if (pressRefused_) return;

  const Vec2 dragStart = icon->getWorldBounds().center();
  dragIcon->setFrame(icon->getFrame());
  dragIcon->setPosition(dragStart);
  dragIcon->setVisible(true);
  dragIcon->removeAllRect();
  grid_->setScrollEnable(false);
  callIfSet(onLifted, *dragIcon);
}

// The icon hears the end of every touch, wherever it began.
void GridPicker::onIconReleased() {
  scene_.timers().cancel(kLongPress);
  const Node* item = grid_->getItemNode(pressedIndex);
  if (!item || !dragIcon->isVisible()) return;
  const Action flyBack = act::moveTo(kFlyBackSeconds, item->getWorldBounds().center());
  dragIcon->runAction(act::sequence({flyBack, act::call([this] { endDrag(); })}));
}

void GridPicker::onIconDropped() {
  if (!dragIcon->isVisible()) return;
  endDrag();
  callIfSet(onDropped, pressedIndex);
}

void GridPicker::endDrag() {
  if (!dragIcon->isVisible()) return;
  dragIcon->stopAllActions();
  dragIcon->setVisible(false);
  grid_->setScrollEnable(true);
  callIfSet(onDragEnded);
}

}  // namespace game
