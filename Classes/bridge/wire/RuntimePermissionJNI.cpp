/*
 * Sends permission requests to the host and hands its answers to RuntimePermissionManager's
 * callback; the request code goes out with the request and comes back with the answer.
 */
#include "Classes/bridge/wire/RuntimePermissionJNI.h"

#include "Classes/bridge/RuntimePermissionManager.h"

namespace game {
namespace {

// "(IJ)V" takes a 32-bit and a 64-bit integer, matching the types of `requestCode` and `mask`.
constexpr HostMethod kRequest{"requestRuntimePermissions", "(IJ)V", "get MethodRequestPermissons id Failed!",
                              "RuntimePermissionJNI::requestRuntimePermissions() failed!", "requestRuntimePermissions"};

}  // namespace

// With needsEveryMethod set, the method is looked up before the object is held, and a failure in
// either step leaves the bridge unregistered with no ids.
RuntimePermissionJNI::RuntimePermissionJNI()
    : HostBridge({
          .sourceFile = __FILE__,
          .greeting = "bool RuntimePermissionJNI::init(JNIEnv*, jobject)",
          .classFailure = "get PermissionJNI class Failed!",
          .objectFailure = "Cache PermissionJNI Obj Failed!",
          .methods = {&kRequest},
          .needsEveryMethod = true,
      }) {}

void RuntimePermissionJNI::requestRuntimePermissions(int requestCode, int64_t mask) {
  call(kRequest, requestCode, mask);
}

void RuntimePermissionJNI::onNotifyGranted(int requestCode, bool granted) {
  const std::string native = "----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted";
  hostLog(native);
  hostLog(native + ",C++11");
  // Without a callback the answer is logged and then dropped.
  if (const auto callback = RuntimePermissionManager::getInstance()->permissionCallback) {
    hostLog(native + ",notify to callback");
    callback(requestCode, granted);
  }
}

}  // namespace game
