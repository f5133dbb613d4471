/*
 * Declares the permission bridge: requests leave through one method, and each answer arrives later
 * through the other.
 */
#pragma once

#include "Classes/bridge/wire/HostBridge.h"
#include "Classes/util/Service.h"

namespace game {

class RuntimePermissionJNI final : public Service<RuntimePermissionJNI>, public HostBridge {
 public:
  RuntimePermissionJNI();

  void requestRuntimePermissions(int requestCode, int64_t mask);

  void onNotifyGranted(int requestCode, bool granted);
};

}  // namespace game
