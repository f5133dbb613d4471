#include "Classes/depends/component/gridview/IconCache.h"

#include "Classes/bridge/FileUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace game {

Adapter::Items IconCache::getIconData(const std::string& category) {
  return isIconLoaded(category) ? getIconDataInMap(category) : loadIconData(category);
}

Adapter::Items IconCache::loadIconData(const std::string& category) {
  const std::string folder = getIconPath(category);
  const int count = FileUtility::getImgFileCount(folder);
  logInfo("icon count = %d", count);

  Adapter::Items icons;
  for (int number = 1; number <= count; ++number) {
    if (Sprite* icon = Sprite::create(format("%s/%d.png", folder.c_str(), number))) icons.push_back(icon);
  }
  return iconDataMap[category] = icons;
}

}  // namespace game
