#pragma once

#include <functional>

#include "Classes/depends/component/gridview/IAPAdapter.h"

namespace game {

// The adapter of the game's grids. It also puts a badge on the items that a video unlocks, and reports presses, from
// which the scenes start their drags.
class IAPAdapterM : public IAPAdapter {
 public:
  // A press ends in UP, or in CANCEL as soon as the finger strays.
  enum class TouchEventType { DOWN, UP, CANCEL };
  using TouchCallback = std::function<void(Node* item, TouchEventType)>;
  static constexpr int kBadgeTag = 30;

  static IAPAdapterM* createM(GridView* grid, std::string selectionPicture);
  using IAPAdapter::IAPAdapter;

  void setTouchEventCall(TouchCallback callback) { touchCallback_ = std::move(callback); }
  // From 1; -1 for a node that is not among the items.
  int getIndexByNode(const Node* node) const { return static_cast<int>(indexOfItem(items(), node)); }

  void itemView(Node* node, long index) override;
  // Takes the badge off an item that has been unlocked. It never adds one.
  void itemRefresh(Node* node, long index) override;
  void itemDown(Node* node) override;
  void itemUp(Node* node) override;
  void itemCancel(Node* node) override;

 private:
  bool isUnlocked(long index) const;

  TouchCallback touchCallback_;
};

}  // namespace game
