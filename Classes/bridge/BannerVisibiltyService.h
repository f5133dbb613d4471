#pragma once

#include <string>
#include <vector>

#include "Classes/util/Prelude.h"
#include "Classes/util/Service.h"
#include "engine/core/Timers.h"

namespace engine {
class Node;
}

namespace game {

// Once started, keeps the banner off the screen for as long as a node of a registered class is on it.
class BannerVisibiltyService final : public Service<BannerVisibiltyService> {
 public:
  // Stops and ends the service, if there is one.
  static void purge() { destroy(); }

  // The names are those of typeid(Class).name(), and match only that very class.
  void registerNodeClassWithOutBanner(const std::vector<std::string>& classNames);

  void start();
  void stop() { timers_.cancelAll(); }

 private:
  void _schedule(float seconds);
  void _checkNode(const Node* node);
  void _print() const;

  bool noBannerNodeFound = false;
  std::vector<std::string> nodeClassesWithoutBanner;
  Timers timers_;
};

}  // namespace game
