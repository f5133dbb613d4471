#pragma once

#include "Classes/util/Service.h"

namespace game {

class KMVIAPManager final : public Service<KMVIAPManager> {
 public:
  // Whether ads, and with them the video locks, are on. The game sells nothing that would switch them off.
  bool isShowAds() const { return true; }
};

}  // namespace game
