package com.common.android.system;

import testhost.Recorder;

class SystemFunction extends Recorder {
  void popAlertDialog(String message) { record(message); }
  void makeToast(String message) { record(message); }
  void refreshDCIM(String path) { record(path); }
  int listAssetFiles(String folder) { record(folder); return 8; }
  boolean checkNetworkAvailable() { record(); return false; }
  float densityScale() { record(); return 2.5f; }
  void sendMailByIntent(String subject, String message) { record(subject, message); }
  void sendEmailAndFilePic(String subject, String message, String path) { record(subject, message, path); }
  String getSdCardPath() { record(); return "/st\u00f6rage"; }
  boolean isTablet() { record(); return false; }
  void rateUs() { record(); }
  void endSession() { record(); }
  boolean isRate() { record(); return false; }

  native void nativeInit();
  native void nativeDestroy();
}
