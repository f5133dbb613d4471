/*
 * Adds a badge to items that are not yet unlocked and passes presses on to a callback. The badge
 * is settled when an item is added, and a refresh takes it off after a later unlock. Presses first
 * change the item's opacity through the base class, then reach the callback.
 */
#include "Classes/depends/component/gridview/IAPAdapterM.h"

#include "Classes/bridge/RewardManager.h"
#include "Classes/util/Callback.h"

namespace game {
namespace {

constexpr const char* kBadgePicture = "content/public/public_btn_free.png";
constexpr Vec2 kBadgePlace{0.7f, 0.2f};
constexpr int kBadgeZ = 10;

}  // namespace

IAPAdapterM* IAPAdapterM::createM(GridView* grid, std::string selectionPicture) {
  return autorelease(makeRef<IAPAdapterM>(grid, std::move(selectionPicture)));
}

// Unlocks are looked up by category and position, so reordering a category's items would attach
// them to other items.
bool IAPAdapterM::isUnlocked(long index) const { return RewardManager::getInstance()->isRewarded(getType(), index); }

void IAPAdapterM::itemView(Node* node, long index) {
  if (!node) return;
  // The scenes keep their icons, and this one may have been unlocked while another category was showing.
  if (isUnlocked(index))
    node->removeChildByTag(kBadgeTag);
  else
    addOverlay(*node, kBadgePicture, kBadgePlace, kBadgeZ, kBadgeTag);
  // The frame has z-order 0 and the badge 10, so the badge lies on top although it is added first.
  IAPAdapter::itemView(node, index);
}

void IAPAdapterM::itemRefresh(Node* node, long index) {
  if (node && isUnlocked(index)) node->removeChildByTag(kBadgeTag);
}

void IAPAdapterM::itemDown(Node* node) {
  IAPAdapter::itemDown(node);
  callIfSet(touchCallback_, node, TouchEventType::DOWN);
}

void IAPAdapterM::itemUp(Node* node) {
  IAPAdapter::itemUp(node);
  callIfSet(touchCallback_, node, TouchEventType::UP);
}

void IAPAdapterM::itemCancel(Node* node) {
  IAPAdapter::itemCancel(node);
  callIfSet(touchCallback_, node, TouchEventType::CANCEL);
}

}  // namespace game
