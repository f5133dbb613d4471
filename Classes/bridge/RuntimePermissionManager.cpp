/*
 * Hands a permission request from RuntimePermissionManager through RuntimePermission to
 * RuntimePermissionJNI, with code and mask unchanged; no result is returned here.
 */
#include "Classes/bridge/RuntimePermissionManager.h"

#include "Classes/bridge/wire/RuntimePermissionJNI.h"

namespace game {

void RuntimePermissionManager::requestRuntimePermissions(int requestCode, long mask) {
  RuntimePermission::getInstance()->requestRuntimePermissions(requestCode, mask);
}

void RuntimePermission::requestRuntimePermissions(int requestCode, long mask) {
  RuntimePermissionJNI::getInstance()->requestRuntimePermissions(requestCode, mask);
}

}  // namespace game
