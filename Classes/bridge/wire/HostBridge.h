#pragma once

#include <array>
#include <memory>

#include "Classes/bridge/wire/HostObject.h"

namespace game {

// Writes a line to the device log under the bridges' tag.
void hostLog(const std::string& line);

// One row of a bridge's table: a method that its host object is expected to have.
struct HostMethod {
  const char* name;
  const char* descriptor;
  const char* lookupFailure;
  // Logged by a call that has no host method to go to. In a row that several bridges share it starts with "::", and
  // follows the bridge's name.
  const char* callFailure = nullptr;
  // The operation's name, for the methods that leave a trace line before they are called.
  const char* trace = nullptr;
};

// Everything that tells one bridge from another.
struct HostContract {
  const char* bridge = "";
  const char* sourceFile = "";
  // Traced when a registration starts.
  const char* greeting = nullptr;
  const char* classFailure;
  const char* objectFailure;
  // In lookup order. The first one that is missing ends the registration.
  std::vector<const HostMethod*> methods;
  // Whether a missing method costs the whole bridge, or only itself and the methods after it.
  bool needsEveryMethod = false;
};

// The native end of one host class: it takes the host object's registration and calls its methods. Events come the
// other way through each bridge's own handlers. Both directions belong to the engine's thread.
class HostBridge {
 public:
  // Registers `host` in place of any earlier object. True when it has every method.
  bool init(std::shared_ptr<HostObject> host);

 protected:
  explicit HostBridge(HostContract contract) : contract_(std::move(contract)) {}
  ~HostBridge() = default;

  bool isRegistered() const { return host_ != nullptr; }
  bool canCall(const HostMethod& method) const { return methodIds_.contains(&method); }

  template <class... Arguments>
  HostValue call(const HostMethod& method, const Arguments&... arguments) {
    return send(method, std::array<HostValue, sizeof...(Arguments)>{HostValue(arguments)...});
  }

  // Calls a method for its result, which is `fallback` when the host gives none.
  template <class Result, class... Arguments>
  Result ask(const HostMethod& method, Result fallback, const Arguments&... arguments) {
    const HostValue answer = call(method, arguments...);
    const Result* result = std::get_if<Result>(&answer);
    return result ? *result : fallback;
  }

 private:
  bool hold(const std::shared_ptr<HostObject>& host);
  bool lookUpMethods(HostObject& host);
  HostValue send(const HostMethod& method, std::span<const HostValue> arguments);

  const HostContract contract_;
  std::shared_ptr<HostObject> host_;
  std::map<const HostMethod*, HostObject::MethodId> methodIds_;
};

}  // namespace game
