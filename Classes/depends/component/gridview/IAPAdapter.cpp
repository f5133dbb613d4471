/*
 * Gives items a hidden selection frame as they are added, and marks a choice by showing one frame
 * and hiding the others. Choices are stored by category, so they outlast the exchange of the
 * items. Setting the data does not show a frame; setChoose() or defaultChoose() has to follow.
 */
#include "Classes/depends/component/gridview/IAPAdapter.h"

#include "engine/scene/Sprite.h"

namespace game {

IAPAdapter* IAPAdapter::create(GridView* grid, std::string selectionPicture) {
  return autorelease(makeRef<IAPAdapter>(grid, std::move(selectionPicture)));
}

IAPAdapter::IAPAdapter(GridView* grid, std::string selectionPicture)
    : Adapter(grid), selectionPicture_(std::move(selectionPicture)) {}

void IAPAdapter::setData(Items nodes, std::string itemType) {
  // The category is set before the items are added, because an itemView() override may ask for it.
  itemType_ = std::move(itemType);
  setDatas(std::move(nodes));
  // Leaves a choice that is already remembered untouched.
  if (!selectionPicture_.empty()) chosen_.try_emplace(itemType_, 1);
}

void IAPAdapter::setChoose(long index) {
  if (selectionPicture_.empty()) return;
  for (long other = 1; other <= getCount(); ++other)
    if (Node* frame = items()[other - 1]->getChildByTag(kSelectionTag)) frame->setVisible(other == index);
  chosen_[itemType_] = index;
}

void IAPAdapter::defaultChoose() {
  if (const auto found = chosen_.find(itemType_); found != chosen_.end()) setChoose(found->second);
}

void IAPAdapter::itemView(Node* node, long) {
  if (!node || selectionPicture_.empty()) return;
  if (Node* frame = addOverlay(*node, selectionPicture_, kAnchorCenter, 0, kSelectionTag)) frame->setVisible(false);
}

Node* IAPAdapter::addOverlay(Node& item, const std::string& picture, Vec2 place, int zOrder, int tag) {
  Sprite* overlay = item.getChildByTag(tag) ? nullptr : Sprite::create(picture);
  if (!overlay) return nullptr;
  // Multiplies axis by axis: on a 200x100 item, (0.7, 0.2) gives (140, 20).
  overlay->setPosition(item.getContentSize().extent() * place);
  item.addChild(overlay, zOrder, tag);
  return overlay;
}

}  // namespace game
