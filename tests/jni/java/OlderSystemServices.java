package com.common.android.jni;

import testhost.SystemRecorder;

class QFSystemFunction extends SystemRecorder {
  String getSdCardPath() { record(); return null; }
  void showMoreGame() { record(); }
  void go2MarketDetail(String app) { record(app); }
  void rating() { record(); }
  void contactUs() { record(); }
  void sendEmailAndAssetPic(String subject, String message, String asset) { record(subject, message, asset); }
  boolean isTabletAvailable() { record(); return false; }
  void newsBlast() { record(); }

  native void nativeInit();
  native void nativeDestroy();
}
