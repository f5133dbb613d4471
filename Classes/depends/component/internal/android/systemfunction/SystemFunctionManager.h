#pragma once

#include "Classes/bridge/wire/SystemBridge.h"
#include "Classes/util/Service.h"

namespace game {

// The bridge to hosts that still register the older system-function class.
class SystemFunctionManager final : public Service<SystemFunctionManager>, public SystemBridge {
 public:
  SystemFunctionManager();

  void sendEmail(const std::string& subject, const std::string& message);
  void sendEmailAndAssetPic(const std::string& subject, const std::string& message, const std::string& asset);
  void showMoreGame();
  void go2MarketDetail(const std::string& app);
  void rating();
  void rateUs();
  void contactUs();
  void doNewsBlast();
  bool isTabletAvailable();
};

}  // namespace game
