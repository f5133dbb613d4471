#include "Classes/bridge/wire/HostBridge.h"

#include "engine/core/Log.h"

namespace game {

void hostLog(const std::string& line) { engine::logTagged(engine::LogPriority::Error, "from jni", "%s", line.c_str()); }

bool HostBridge::init(std::shared_ptr<HostObject> host) {
  if (contract_.greeting) hostLog(contract_.greeting);

  // Method ids belong to the class they were found in, so none may outlive the old object.
  host_.reset();
  methodIds_.clear();

  if (!host || !host->holdClass()) {
    hostLog(contract_.classFailure);
    return false;
  }
  if (!contract_.needsEveryMethod) return hold(host) && lookUpMethods(*host);

  if (lookUpMethods(*host) && hold(host)) return true;
  methodIds_.clear();
  return false;
}

bool HostBridge::hold(const std::shared_ptr<HostObject>& host) {
  if (!host->holdObject()) {
    hostLog(contract_.objectFailure);
    return false;
  }
  host_ = host;
  return true;
}

bool HostBridge::lookUpMethods(HostObject& host) {
  for (const HostMethod* method : contract_.methods) {
    const auto id = host.findMethod(method->name, method->descriptor);
    if (!id) {
      hostLog(method->lookupFailure);
      return false;
    }
    methodIds_[method] = *id;
  }
  return true;
}

HostValue HostBridge::send(const HostMethod& method, std::span<const HostValue> arguments) {
  if (!canCall(method)) {
    if (method.callFailure) {
      const std::string text = method.callFailure;
      hostLog(text.starts_with("::") ? contract_.bridge + text : text);
    }
    return {};
  }
  if (method.trace) hostLog(std::string(contract_.sourceFile) + " " + method.trace);

  // The host may register again, or destroy this bridge, from inside the call.
  const std::shared_ptr<HostObject> host = host_;
  return host->call(methodIds_.at(&method), arguments);
}

}  // namespace game
