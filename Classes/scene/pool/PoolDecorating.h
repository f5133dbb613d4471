#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Classes/depends/component/gridview/IconCache.h"
#include "Classes/scene/common/GridPicker.h"
#include "Classes/ui/StudioLayer.h"

namespace game {

// The second step of the pool game: a food cart, a sunshade and a float are chosen from a grid, by a tap or by a long
// press that lifts the icon, to be dropped on an arrow.
class PoolDecorating : private IconCache {
 public:
  // The step uses the layout of the scene that owns it. `onFinished` is called when the player is done.
  PoolDecorating(StudioLayer& scene, std::function<void()> onFinished);

  // Brings in the controls.
  void initDecoration();
  void onCheckBoxClick(CheckBox* sender, CheckBox::EventType type);

 private:
  void initGridView();
  void initPicker();
  void addDecorations(const std::string& picture, Vec2 point, const std::string& key, bool isTip);
  Sprite* findDecoration(const std::string& key) const;
  void addDownButton();

  std::string getIconPath(const std::string& name) override;
  void changeGridData(const std::string& name);
  void showGrid() { scene_.playTimeline("in_2"); }
  void hideGrid() { scene_.playTimeline("out_2"); }

  void applyItem(long index);
  void beginDrag(TargetingSprite& icon);
  void endDrag();

  StudioLayer& scene_;
  std::function<void()> onFinished_;
  std::string category;
  RefPtr<GridView> gridView;
  RefPtr<IAPAdapterM> adapter;
  std::optional<GridPicker> picker_;
  // Each category's slot under its name, and the slot's arrow under that name with "_tip".
  std::map<std::string, RefPtr<Sprite>> decorationMap;
  RefPtr<Sprite> shownTip_;
  bool downButtonAdded = false;
};

}  // namespace game
