#pragma once

#include "Classes/depends/component/gridview/GridView.h"
#include "Classes/depends/component/gridview/IAPAdapter.h"
#include "Classes/depends/component/gridview/IconCache.h"
#include "engine/core/Log.h"

namespace game {

// The half of a module layer that shows one category of items at a time in a grid.
class ItemGridOwner : public IconCache {
 public:
  GridView* getGrid() const { return grid; }
  IAPAdapter* getAdapter() const { return adapter; }

 protected:
  // Creates `grid` and `adapter`.
  virtual void initGridAndAdapter() = 0;
  virtual void showGrid() = 0;
  virtual void hideGrid() = 0;

  // Fills the grid with the category's icons, and frames the item that was last chosen of it.
  virtual void changeGridData(const std::string& category) {
    if (!verify(adapter, "数据适配器Apdapter未初始化")) return;
    adapter->setData(getIconData(category), category);
    adapter->defaultChoose();
  }

  static std::string iconFolder(const std::string& root, const std::string& category) {
    return format("%s/%s/icon", root.c_str(), category.c_str());
  }

  RefPtr<GridView> grid;
  RefPtr<IAPAdapter> adapter;
};

}  // namespace game
