package com.common.android.system;

import testhost.SystemRecorder;

class SystemFunction extends SystemRecorder {
  String getSdCardPath() { record(); return "/st\u00f6rage"; }
  boolean isTablet() { record(); return false; }
  void rateUs() { record(); }
  void endSession() { record(); }
  boolean isRate() { record(); return false; }

  native void nativeInit();
  native void nativeDestroy();
}
