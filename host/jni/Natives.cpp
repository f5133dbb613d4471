// Everything that libpoolparty.so exports to the JVM. The host calls these on the engine's thread; they need no running
// application, so it may register and report before the game has started.

#include <jni.h>

#include "Classes/bridge/wire/AdBridges.h"
#include "Classes/bridge/wire/AnalyticsJNI.h"
#include "Classes/bridge/wire/MoreGamesJNI.h"
#include "Classes/bridge/wire/NewBlastJNI.h"
#include "Classes/bridge/wire/RuntimePermissionJNI.h"
#include "Classes/bridge/wire/SystemFunctionJNI.h"
#include "Classes/depends/component/internal/android/systemfunction/SystemFunctionManager.h"
#include "host/jni/JNIHelper.h"
#include "host/jni/JavaHostObject.h"
#include "host/jni/JavaValues.h"

using namespace game;

namespace {

// Works for any bridge whose getInstance() has an init() that takes a shared host object. The
// local reference in host dies when the native returns, so a bridge that keeps the object must
// have called holdObject() before init() ends. Nothing is reported back from here, but an
// exception that a failed lookup left pending is raised in Java on return.
template <class Bridge>
void registerHost(JNIEnv* env, jobject host) {
  JNIHelper::getInstance()->init(env);
  Bridge::getInstance()->init(std::make_shared<JavaHostObject>(host));
}

}  // namespace

extern "C" {

// The JVM finds these functions by name: Java_, then the package and class with underscores for
// dots, then the method. A rename on either side must be matched on the other, or the Java call
// ends in an UnsatisfiedLinkError. The second parameter is the Java instance, which here becomes
// the host that the bridge calls.
JNIEXPORT void Java_com_common_android_ads_jni_BannerAdsJni_nativeInit(JNIEnv* env, jobject host) {
  registerHost<BannerAdsJNI>(env, host);
}
// The reporting instance is ignored, as the event goes to the one bridge object whichever Java
// object sent it.
JNIEXPORT void Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerLoaded(JNIEnv*, jobject) {
  BannerAdsJNI::getInstance()->onBannerLoaded();
}
// The message is copied into a std::string before the bridge sees it, so nothing on the C++ side
// depends on the Java reference. A null message arrives as empty text.
JNIEXPORT void Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerFailed(JNIEnv* env, jobject,
                                                                                 jstring message) {
  BannerAdsJNI::getInstance()->onBannerLoadFailed(textFromJava(env, message));
}
JNIEXPORT void Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerClicked(JNIEnv*, jobject) {
  BannerAdsJNI::getInstance()->onBannerClicked();
}
JNIEXPORT void Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerExpanded(JNIEnv*, jobject) {
  BannerAdsJNI::getInstance()->onBannerExpanded();
}
JNIEXPORT void Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerCollapsed(JNIEnv*, jobject) {
  BannerAdsJNI::getInstance()->onBannerCollapsed();
}

// Registers with a bridge of its own, so banners and interstitials can have different hosts.
JNIEXPORT void Java_com_common_android_ads_jni_InterstitialAdsJni_nativeInit(JNIEnv* env, jobject host) {
  registerHost<InterstitialAdsJNI>(env, host);
}
JNIEXPORT void Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialLoaded(JNIEnv*, jobject) {
  InterstitialAdsJNI::getInstance()->onInterstitialLoaded();
}
// As with banners, the reason is passed on as text, and a null one becomes empty.
JNIEXPORT void Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialFailed(JNIEnv* env, jobject,
                                                                                             jstring message) {
  InterstitialAdsJNI::getInstance()->onInterstitialFailed(textFromJava(env, message));
}
JNIEXPORT void Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialClicked(JNIEnv*, jobject) {
  InterstitialAdsJNI::getInstance()->onInterstitialClicked();
}
JNIEXPORT void Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialExpanded(JNIEnv*, jobject) {
  InterstitialAdsJNI::getInstance()->onInterstitialExpanded();
}
JNIEXPORT void Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialCollapsed(JNIEnv*, jobject) {
  InterstitialAdsJNI::getInstance()->onInterstitialCollapsed();
}

// Rewarded videos have one more event than the other kinds, nativeOnRewarded, which is separate
// from opening and closing.
JNIEXPORT void Java_com_common_android_ads_jni_RewardedAdsJni_nativeInit(JNIEnv* env, jobject host) {
  registerHost<RewardedAdsJNI>(env, host);
}
JNIEXPORT void Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedLoaded(JNIEnv*, jobject) {
  RewardedAdsJNI::getInstance()->onRewardedLoaded();
}
JNIEXPORT void Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedFailed(JNIEnv* env, jobject,
                                                                                     jstring message) {
  RewardedAdsJNI::getInstance()->onRewardedFailed(textFromJava(env, message));
}
JNIEXPORT void Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedClicked(JNIEnv*, jobject) {
  RewardedAdsJNI::getInstance()->onRewardedClicked();
}
JNIEXPORT void Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedExpanded(JNIEnv*, jobject) {
  RewardedAdsJNI::getInstance()->onRewardedExpanded();
}
// Closing need not be the last event of a video. The bridge tests also expect rewards that come
// after it, so a listener must not take this as proof that no reward will follow.
JNIEXPORT void Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedCollapsed(JNIEnv*, jobject) {
  RewardedAdsJNI::getInstance()->onRewardedCollapsed();
}
// The flag tells of failure, so true means that the reward was spoilt, the opposite sense of the
// granted flag for permissions. The comparison with JNI_FALSE turns any nonzero jboolean into
// true, and the amount is passed on without a range check.
JNIEXPORT void Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewarded(JNIEnv* env, jobject, jstring name,
                                                                               jint amount, jboolean failed) {
  RewardedAdsJNI::getInstance()->onRewarded(textFromJava(env, name), amount, failed != JNI_FALSE);
}

// The Java methods of this class say NativeAds where the bridge says only Native. The exported
// names have to follow Java.
JNIEXPORT void Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeInit(JNIEnv* env, jobject host) {
  registerHost<NativeBannerAdsJNI>(env, host);
}
JNIEXPORT void Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsLoaded(JNIEnv*, jobject) {
  NativeBannerAdsJNI::getInstance()->onNativeLoaded();
}
JNIEXPORT void Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsFailed(JNIEnv* env, jobject,
                                                                                          jstring message) {
  NativeBannerAdsJNI::getInstance()->onNativeLoadFailed(textFromJava(env, message));
}
JNIEXPORT void Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsClicked(JNIEnv*, jobject) {
  NativeBannerAdsJNI::getInstance()->onNativeClicked();
}
JNIEXPORT void Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsExpanded(JNIEnv*, jobject) {
  NativeBannerAdsJNI::getInstance()->onNativeExpanded();
}
JNIEXPORT void Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsCollapsed(JNIEnv*, jobject) {
  NativeBannerAdsJNI::getInstance()->onNativeCollapsed();
}

// Analytics has no event to report back: calls run from the game to the host, so registration is
// the only export.
JNIEXPORT void Java_com_common_android_analyticscenter_AnalyticsCenterJni_nativeInit(JNIEnv* env, jobject host) {
  registerHost<AnalyticsJNI>(env, host);
}

JNIEXPORT void Java_com_common_android_system_SystemFunction_nativeInit(JNIEnv* env, jobject host) {
  registerHost<SystemFunctionJNI>(env, host);
}
// destroy() is static, so no instance has to be fetched first. The host may get here from inside a
// call that the bridge is making to it, and the bridge tests check that the host object outlives
// that call.
JNIEXPORT void Java_com_common_android_system_SystemFunction_nativeDestroy(JNIEnv*, jobject) {
  SystemFunctionJNI::destroy();
}

// In a function with C linkage __func__ is the full exported name, so the log shows which Java
// class registered. This bridge is separate from SystemFunctionJNI and has its own host.
JNIEXPORT void Java_com_common_android_jni_QFSystemFunction_nativeInit(JNIEnv* env, jobject host) {
  hostLog(__func__);
  registerHost<SystemFunctionManager>(env, host);
}
// Ends only the SystemFunctionManager bridge; SystemFunctionJNI has its own native for this.
JNIEXPORT void Java_com_common_android_jni_QFSystemFunction_nativeDestroy(JNIEnv*, jobject) {
  SystemFunctionManager::destroy();
}

// The Java class is NewsBlast and the bridge NewBlastJNI. The export must keep the Java spelling.
JNIEXPORT void Java_com_common_android_newsblast_NewsBlast_nativeInit(JNIEnv* env, jobject host) {
  registerHost<NewBlastJNI>(env, host);
}
JNIEXPORT void Java_com_common_android_newsblast_NewsBlast_nativeDestroy(JNIEnv*, jobject) { NewBlastJNI::destroy(); }

JNIEXPORT void Java_com_common_android_permission_PermissionJNI_nativeInit(JNIEnv* env, jobject host) {
  hostLog(__func__);
  registerHost<RuntimePermissionJNI>(env, host);
}
// The request code is handed on unchanged, which lets the receiver tell several outstanding
// requests apart. The answer is made a real bool in the same way as the reward flag.
JNIEXPORT void Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(JNIEnv*, jobject, jint requestCode,
                                                                                    jboolean granted) {
  RuntimePermissionJNI::getInstance()->onNotifyGranted(requestCode, granted != JNI_FALSE);
}

JNIEXPORT void Java_com_common_android_moregame_MoreGamesJni_nativeInit(JNIEnv* env, jobject host) {
  registerHost<MoreGamesJNI>(env, host);
}
// No path comes with this event, so whoever needs the pictures has to ask the host for them.
JNIEXPORT void Java_com_common_android_moregame_MoreGamesJni_nativeMoreGamesIconDownloaded(JNIEnv*, jobject) {
  MoreGamesJNI::getInstance()->onDownloadImagesFinished();
}

}  // extern "C"
