package com.common.android.analyticscenter;

import java.util.HashMap;
import testhost.Recorder;

class AnalyticsCenterJni extends Recorder {
  void sendEvent(String name, String value) { record(name, value); }
  void sendEvent(String name, HashMap<String, String> params) { record(name, params); }
  void sendEvent(String name, String action, String label, long number) { record(name, action, label, number); }
  void sendScreenEvent(String screen) { record(screen); }
  void setDebugMode(boolean on) { record(on); }
  void endSession() { record(); }
  boolean getDebugMode() { record(); return true; }

  native void nativeInit();
}
