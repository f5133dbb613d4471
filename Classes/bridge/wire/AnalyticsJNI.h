/*
 * Declares the analytics bridge, whose sendEvent overloads are chosen by argument types: one text,
 * a map of texts, or two texts and a 64-bit number after the event's name.
 */
#pragma once

#include "Classes/bridge/wire/HostBridge.h"
#include "Classes/util/Service.h"

namespace game {

class AnalyticsJNI final : public Service<AnalyticsJNI>, public HostBridge {
 public:
  AnalyticsJNI();

  void sendEvent(const std::string& name, const std::string& value);
  void sendEvent(const std::string& name, const TextMap& params);
  void sendEvent(const std::string& name, const std::string& action, const std::string& label, int64_t number);
  void sendScreenEvent(const std::string& screen);
  void setDebugMode(bool on);
  bool getDebugMode();
  void endSession();
};

}  // namespace game
