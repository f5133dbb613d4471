#pragma once

#include <map>
#include <string>

#include "Classes/util/Service.h"

namespace game {

// Reports screens and events to the host's analytics centre. Without a host they are dropped silently.
class Analytics final : public Service<Analytics> {
 public:
  void sendScreenEvent(const std::string& screen);
  void sendEvent(const std::string& name, const std::string& value);
  void sendEvent(const std::string& name, const std::map<std::string, std::string>& params);
  void sendEvent(const std::string& name, const std::string& action, const std::string& label, long number);

  void setDebugMode(bool on);
  bool getDebugMode();
  void endSession();
};

}  // namespace game
