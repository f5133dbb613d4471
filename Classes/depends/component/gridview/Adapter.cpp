/*
 * Keeps the items of a grid and passes them on to it. Replacing the items removes the old ones
 * from the grid, then adds the new ones one by one. Each is stored, decorated through itemView()
 * and handed to the grid, in that order.
 */
#include "Classes/depends/component/gridview/Adapter.h"

#include <algorithm>

#include "Classes/depends/component/gridview/GridView.h"

namespace game {
namespace {

constexpr uint8_t kPressedOpacity = 150;
constexpr uint8_t kRestingOpacity = 255;

}  // namespace

Adapter::Adapter(GridView* grid) : grid_(grid) { grid->setAdapter(this); }

void Adapter::setDatas(Items nodes) {
  // The list is emptied first, while the exchanged copy keeps the old nodes alive until the loop
  // is over.
  for (Node* old : std::exchange(items_, {}))
    if (grid_) grid_->removeItem(old);
  addDatas(std::move(nodes));
}

void Adapter::addDatas(Items nodes) {
  for (Node* node : nodes) addData(node);
}

void Adapter::addData(Node* node) {
  // A picture that failed to load leaves an empty cell, so that the items after it keep their numbers.
  if (!node) node = Node::create();
  items_.emplace_back(node);
  // The node is already stored, so the count is its index: after two items, the next gets 3.
  itemView(node, getCount());
  if (grid_) grid_->addGridChild(node);
}

void Adapter::refresh() {
  for (long index = 1; index <= getCount(); ++index) itemRefresh(items_[index - 1], index);
}

void Adapter::itemDown(Node* node) { node->setOpacity(kPressedOpacity); }

void Adapter::itemUp(Node* node) { node->setOpacity(kRestingOpacity); }

void Adapter::itemCancel(Node* node) { node->setOpacity(kRestingOpacity); }

long indexOfItem(const Adapter::Items& items, const Node* node) {
  const auto found = std::ranges::find(items, node, &RefPtr<Node>::get);
  return found == items.end() ? -1 : found - items.begin() + 1;
}

}  // namespace game
