package com.common.android.ads.jni;

import testhost.Recorder;

class BannerAdsJni extends Recorder {
  void show() { record(); }
  void remove() { record(); }
  void setLayout(int layout) { record(layout); }
  int getAdViewWidth() { record(); return 320; }
  int getAdViewHeight() { record(); return 50; }

  native void nativeInit();
  native void nativeOnBannerLoaded();
  native void nativeOnBannerFailed(String message);
  native void nativeOnBannerClicked();
  native void nativeOnBannerCollapsed();
  native void nativeOnBannerExpanded();
}

class InterstitialAdsJni extends Recorder {
  boolean show() { record(); return true; }

  native void nativeInit();
  native void nativeOnInterstitialLoaded();
  native void nativeOnInterstitialFailed(String message);
  native void nativeOnInterstitialClicked();
  native void nativeOnInterstitialCollapsed();
  native void nativeOnInterstitialExpanded();
}

class RewardedAdsJni extends Recorder {
  boolean show() { record(); return false; }

  native void nativeInit();
  native void nativeOnRewardedLoaded();
  native void nativeOnRewardedFailed(String message);
  native void nativeOnRewardedClicked();
  native void nativeOnRewardedCollapsed();
  native void nativeOnRewardedExpanded();
  native void nativeOnRewarded(String name, int amount, boolean failed);
}

class NativeBannerAdsJni extends Recorder {
  void preload() { record(); }
  void setAutoShow(boolean on) { record(on); }
  void show() { record(); }
  boolean isAutoShow() { record(); return true; }
  void setVisible(boolean on) { record(on); }
  void remove() { record(); }
  void setDebugMode(boolean on) { record(on); }
  void setLayout(int layout) { record(layout); }

  native void nativeInit();
  native void nativeOnNativeAdsLoaded();
  native void nativeOnNativeAdsFailed(String message);
  native void nativeOnNativeAdsClicked();
  native void nativeOnNativeAdsCollapsed();
  native void nativeOnNativeAdsExpanded();
}
