/*
 * Serves a category's icons from a map, and on the first request builds them from the folder that
 * the subclass names.
 */
#include "Classes/depends/component/gridview/IconCache.h"

#include "Classes/bridge/FileUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace game {

Adapter::Items IconCache::getIconData(const std::string& category) {
  return isIconLoaded(category) ? getIconDataInMap(category) : loadIconData(category);
}

Adapter::Items IconCache::loadIconData(const std::string& category) {
  return iconCache[category] = loadIcons(getIconPath(category));
}

Adapter::Items IconCache::loadIcons(const std::string& folder) {
  const int count = FileUtility::getImgFileCount(folder);
  logInfo("icon count = %d", count);

  Adapter::Items icons;
  // A count of 3 tries 1.png, 2.png and 3.png; one that fails is skipped, so later icons move up.
  for (int number = 1; number <= count; ++number) {
    if (Sprite* icon = Sprite::create(format("%s/%d.png", folder.c_str(), number))) icons.push_back(icon);
  }
  return icons;
}

}  // namespace game
