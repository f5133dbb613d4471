package com.common.android.moregame;

import java.util.ArrayList;
import java.util.HashMap;
import testhost.Recorder;

class MoreGamesJni extends Recorder {
  void init() { record(); }
  void refreshIcons() { record(); }
  void show(int type, HashMap<String, String> extras) { record(type, extras); }
  ArrayList<String> getIconsPath() { record(); return iconsWithAGap(); }
  String getButtonImagePath() { record(); return "button.png"; }
  String getDefaultAppIconPath() { record(); return null; }
  String getFirstAppIconPath() { record(); return "first.png"; }
  String getSmallButtonImagePath() { record(); return "small.png"; }

  native void nativeInit();
  native void nativeMoreGamesIconDownloaded();

  private static ArrayList<String> iconsWithAGap() {
    ArrayList<String> icons = new ArrayList<>();
    for (int number = 0; number < 200; ++number) icons.add(number == 150 ? null : number + ".png");
    return icons;
  }
}
