/*
 * Sets the ad banner and starts scene changes, either at once behind a locked screen or as soon as
 * no other change is running.
 */
#include "Classes/scene/common/Activity.h"

#include "Classes/bridge/AdsManager.h"
#include "Classes/bridge/KMVIAPManager.h"
#include "Classes/component/depends/UtilSet.h"
#include "engine/action/Actions.h"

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

void moveOn(Node& scene, SceneEntry entry) {
  if (!SceneManager::getInstance()->isBetweenScenes()) return goTo(entry);
  // Asks again after a zero delay until the other change is over.
  scene.runAction(act::after(0, [&scene, entry] { moveOn(scene, entry); }));
}

}  // namespace game
