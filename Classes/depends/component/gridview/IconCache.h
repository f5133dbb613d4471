#pragma once

#include <string>
#include <unordered_map>

#include "Classes/depends/component/gridview/Adapter.h"

namespace game {

// The icons of a grid's categories. Each category is loaded when it is first asked for, and kept.
class IconCache {
 public:
  virtual ~IconCache() = default;

  Adapter::Items getIconData(const std::string& category);
  bool isIconLoaded(const std::string& category) const { return iconCache.contains(category); }
  Adapter::Items getIconDataInMap(const std::string& category) const { return iconCache.at(category); }
  // A sprite of each of the folder's pictures 1.png, 2.png and so on that loads.
  static Adapter::Items loadIcons(const std::string& folder);

 protected:
  virtual std::string getIconPath(const std::string& category) = 0;
  // Makes the category's icons and stores them in the map.
  virtual Adapter::Items loadIconData(const std::string& category);

  std::unordered_map<std::string, Adapter::Items> iconCache;
};

}  // namespace game
