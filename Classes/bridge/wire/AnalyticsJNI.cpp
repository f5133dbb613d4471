/*
 * Forwards analytics events, screen names and session control to a host object. Each method pairs
 * its arguments with one of the rows below, and HostBridge finds the id stored for that row at
 * registration. The rows carry no call failure text, so a call whose method was not found is
 * dropped without a log line.
 */
#include "Classes/bridge/wire/AnalyticsJNI.h"

namespace game {
namespace {

// Three rows share the name sendEvent, and only the descriptor selects the Java overload. Ids are
// stored by the row's address, not by its name, so the three do not collide.
constexpr HostMethod kSendValue{"sendEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
                                "JNI get Java method sendEvent(String, String) Failed!"};
constexpr HostMethod kSendMap{"sendEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V",
                              "JNI get Java method sendEvent(String, HashMap) Failed!"};
constexpr HostMethod kSendNumber{"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
                                 "JNI get Java method sendEvent(String, String, String, long) Failed!"};
constexpr HostMethod kSendScreen{"sendScreenEvent", "(Ljava/lang/String;)V",
                                 "JNI get Java method sendScreenEvent Failed!"};
constexpr HostMethod kSetDebugMode{"setDebugMode", "(Z)V", "JNI get Java method setDubugMode Failed!"};
constexpr HostMethod kEndSession{"endSession", "()V", "JNI get Java method endSession Failed!"};
constexpr HostMethod kGetDebugMode{"getDebugMode", "()Z", "JNI get Java method getDebugMode Failed!"};

// Without a NUL, find() gives npos and the whole text is kept; "ab\0cd" becomes "ab".
std::string upToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

}  // namespace

// The order matters: the first missing method ends the lookup, and only the rows before it stay
// callable.
AnalyticsJNI::AnalyticsJNI()
    : HostBridge({
          .classFailure = "initial JNI Analytics class Failed!",
          .objectFailure = "Cache JNI Analytics jobject Java Failed!",
          .methods = {&kSendValue, &kSendMap, &kSendNumber, &kSendScreen, &kSetDebugMode, &kEndSession, &kGetDebugMode},
      }) {}

void AnalyticsJNI::sendEvent(const std::string& name, const std::string& value) { call(kSendValue, name, value); }

void AnalyticsJNI::sendEvent(const std::string& name, const TextMap& params) {
  TextMap sent;
  // Keys that agree up to a NUL fall together, and the last one in the map's order supplies the
  // value.
  for (const auto& [key, value] : params) sent[upToNul(key)] = upToNul(value);
  call(kSendMap, name, sent);
}

void AnalyticsJNI::sendEvent(const std::string& name, const std::string& action, const std::string& label,
                             int64_t number) {
  call(kSendNumber, name, action, label, number);
}

void AnalyticsJNI::sendScreenEvent(const std::string& screen) { call(kSendScreen, screen); }
void AnalyticsJNI::setDebugMode(bool on) { call(kSetDebugMode, on); }
// False also stands for a missing method or an answer that is not a bool.
bool AnalyticsJNI::getDebugMode() { return ask(kGetDebugMode, false); }
void AnalyticsJNI::endSession() { call(kEndSession); }

}  // namespace game
