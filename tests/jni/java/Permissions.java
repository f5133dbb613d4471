package com.common.android.permission;

import testhost.Recorder;

class PermissionJNI extends Recorder {
  void requestRuntimePermissions(int requestCode, long mask) { record(requestCode, mask); }

  native void nativeInit();
  native void nativeNotifyGranted(int requestCode, boolean granted);
}
