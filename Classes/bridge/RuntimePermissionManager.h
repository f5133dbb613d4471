#pragma once

#include <functional>

#include "Classes/util/Service.h"

namespace game {

// The bit of the permission mask that lets the game write photos.
inline constexpr long kStoragePermission = 0x800000;

class RuntimePermissionManager final : public Service<RuntimePermissionManager> {
 public:
  // The answer comes later, through whatever permissionCallback is assigned by then.
  void requestRuntimePermissions(int requestCode, long mask);

  // Whoever assigns this empties it again when it is destroyed.
  std::function<void(int requestCode, bool granted)> permissionCallback;
};

// The platform's side of a request.
class RuntimePermission final : public Service<RuntimePermission> {
 public:
  void requestRuntimePermissions(int requestCode, long mask);
};

}  // namespace game
