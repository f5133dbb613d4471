/*
 * Polls the running scene on a timer and shows or removes the banner by what it finds. Each check
 * clears a flag, walks the node tree until a registered class turns up, and then asks AdsManager
 * for the matching state.
 */
#include "Classes/bridge/BannerVisibiltyService.h"

#include <algorithm>
#include <typeinfo>

#include "Classes/bridge/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace game {
namespace {

// Twenty checks a second.
constexpr float kCheckSeconds = 0.05f;

// These hold pictures and controls, never a screen's layer, so the walk spares itself their children.
bool isMereContainer(const std::type_info& type) {
  return type == typeid(Node) || type == typeid(Button) || type == typeid(Panel) || type == typeid(Layout);
}

}  // namespace

void BannerVisibiltyService::registerNodeClassWithOutBanner(const std::vector<std::string>& classNames) {
  nodeClassesWithoutBanner.insert(nodeClassesWithoutBanner.end(), classNames.begin(), classNames.end());
}

void BannerVisibiltyService::start() {
  timers_.every("BannerVisibiltyService", kCheckSeconds, [this](float seconds) { _schedule(seconds); });
  _print();
}

void BannerVisibiltyService::_schedule(float) {
  const Scene* scene = director().getRunningScene();
  if (!scene) return;

  noBannerNodeFound = false;
  _checkNode(scene);
  if (noBannerNodeFound) {
    AdsManager::getInstance()->removeAds(ADS_TYPE_BANNER);
  } else {
    AdsManager::getInstance()->showAds(ADS_TYPE_BANNER);
  }
}

void BannerVisibiltyService::_checkNode(const Node* node) {
  // This is the node's actual class, not Node. A subclass of a mere container is therefore still
  // walked, and the scene itself can match too.
  const std::type_info& type = typeid(*node);
  // Once the flag is set, the remaining siblings return here at once.
  if (noBannerNodeFound || isMereContainer(type)) return;
  if (std::ranges::count(nodeClassesWithoutBanner, type.name())) {
    noBannerNodeFound = true;
    return;
  }
  for (const Node* child : node->getChildren()) _checkNode(child);
}

void BannerVisibiltyService::_print() const {
  for (const std::string& name : nodeClassesWithoutBanner) logInfo("%s : nodeWithOutBanner:%s", __func__, name.c_str());
}

}  // namespace game
