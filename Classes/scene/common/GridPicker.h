#pragma once

#include <functional>
#include <string>

#include "Classes/depends/component/gridview/GridView.h"
#include "Classes/depends/component/gridview/IAPAdapterM.h"
#include "Classes/scene/common/VideoUnlock.h"
#include "Classes/ui/JTLayer.h"
#include "Classes/ui/MoveIconSprite.h"

namespace game {

// The two ways of choosing from a grid: a tap, or a long press that lifts the item's icon, to be dropped on a target.
// Either way a locked item asks for its video instead. A scene keeps one as a member. Items count from 1.
class GridPicker {
 public:
  struct Style {
    std::string iconPicture;  // until an item lends its own
    float longPressSeconds;
    float iconScale = 1;
  };

  // Takes over the grid's clicks and the adapter's presses. The category is whichever the adapter shows.
  GridPicker(JTLayer& scene, GridView& grid, IAPAdapterM& adapter, const Style& style);

  std::function<void(long index)> onTapped, onDropped;
  // The icon has left the grid, and is to be given its target.
  std::function<void(TargetingSprite& icon)> onLifted;
  // It is gone again, whether it was dropped or not.
  std::function<void()> onDragEnded;

 private:
  void initIconSprite(const Style& style);
  bool admit(long index) { return unlock_.admitItem(grid_, adapter_->getType(), index); }

  void itemClick(long index);
  void onItemTouch(Node* item, IAPAdapterM::TouchEventType type);
  void onLongPress();
  void onIconReleased();
  void onIconDropped();
  void endDrag();

  JTLayer& scene_;
  RefPtr<GridView> grid_;
  RefPtr<IAPAdapterM> adapter_;
  VideoUnlock unlock_;
  float longPressSeconds_;

  RefPtr<MoveIconSprite> dragIcon;
  long pressedIndex = -1;
  // The long press has asked for the item's video, which the click at its release must not do again.
  bool pressRefused_ = false;
};

}  // namespace game
