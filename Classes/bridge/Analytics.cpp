/*
 * Hands each screen, event, debug and session call straight to AnalyticsJNI, keeping no state or
 * queue of its own.
 */
#include "Classes/bridge/Analytics.h"

#include "Classes/bridge/wire/AnalyticsJNI.h"

namespace game {
namespace {

// Fetched anew for each call, so no pointer to the bridge is stored here.
AnalyticsJNI& bridge() { return *AnalyticsJNI::getInstance(); }

}  // namespace

void Analytics::sendScreenEvent(const std::string& screen) { bridge().sendScreenEvent(screen); }
void Analytics::sendEvent(const std::string& name, const std::string& value) { bridge().sendEvent(name, value); }
void Analytics::sendEvent(const std::string& name, const TextMap& params) { bridge().sendEvent(name, params); }

void Analytics::sendEvent(const std::string& name, const std::string& action, const std::string& label, long number) {
  bridge().sendEvent(name, action, label, number);
}

void Analytics::setDebugMode(bool on) { bridge().setDebugMode(on); }
bool Analytics::getDebugMode() { return bridge().getDebugMode(); }
void Analytics::endSession() { bridge().endSession(); }

}  // namespace game
