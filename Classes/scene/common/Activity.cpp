#include "Classes/scene/common/Activity.h"

#include "Classes/bridge/AdsManager.h"
#include "Classes/bridge/KMVIAPManager.h"
#include "Classes/component/depends/UtilSet.h"

namespace game {

void updateBanner() {
  if (KMVIAPManager::getInstance()->isShowAds())
    AdsManager::getInstance()->showAds(ADS_TYPE_BANNER);
  else
    AdsManager::getInstance()->removeAds(ADS_TYPE_BANNER);
}

void lockAndLeave(UIButtonLayer* buttonLayer, SceneEntry entry) {
  UtilSet::lockScreen();
  if (buttonLayer) buttonLayer->playUIAction("out");
  goTo(entry);
}

}  // namespace game
