/*
 * Declares the system bridge that adds its own calls to those of SystemBridge, all served by one
 * registered host object.
 */
#pragma once

#include "Classes/bridge/wire/SystemBridge.h"
#include "Classes/util/Service.h"

namespace game {

class SystemFunctionJNI final : public Service<SystemFunctionJNI>, public SystemBridge {
 public:
  SystemFunctionJNI();

  bool isTabletAvailable();
  bool hasRated();
  void rateUs();
  void sendEmail(const std::string& subject, const std::string& message);
  void endSession();
};

}  // namespace game
