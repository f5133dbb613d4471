package com.common.android.jni;

import testhost.Recorder;

class QFSystemFunction extends Recorder {
  void popAlertDialog(String message) { record(message); }
  void makeToast(String message) { record(message); }
  void refreshDCIM(String path) { record(path); }
  int listAssetFiles(String folder) { record(folder); return 8; }
  boolean checkNetworkAvailable() { record(); return false; }
  float densityScale() { record(); return 2.5f; }
  void sendMailByIntent(String subject, String message) { record(subject, message); }
  void sendEmailAndFilePic(String subject, String message, String path) { record(subject, message, path); }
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
