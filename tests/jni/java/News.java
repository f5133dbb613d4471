package com.common.android.newsblast;

import testhost.Recorder;

class NewsBlast extends Recorder {
  void doNewsBlast_always() { record(); }

  native void nativeInit();
  native void nativeDestroy();
}
