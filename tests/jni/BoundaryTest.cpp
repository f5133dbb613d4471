/*
 * Drives the native bridge singletons against a running JVM and compares what crosses in each
 * direction. Calls from C++ to Java are read back from the journal that the Java recorder keeps,
 * while calls from Java to C++ are made with callNative on a host object and show up in hooks that
 * the test has set. A bridge needs its host first, so the tests mostly begin with registerHost,
 * which runs nativeInit on a new object. The journal is compared as one string, so a missing,
 * extra or misplaced call fails the test as well.
 */
#include <thread>

#include "Classes/bridge/AdsManager.h"
#include "Classes/bridge/Analytics.h"
#include "Classes/bridge/KMVInternalLibManager.h"
#include "Classes/bridge/KMVMoreGameManager.h"
#include "Classes/bridge/RuntimePermissionManager.h"
#include "Classes/bridge/ads/KMVNativeAds.h"
#include "Classes/bridge/wire/MoreGamesJNI.h"
#include "Classes/bridge/wire/SystemFunctionJNI.h"
#include "Classes/depends/component/internal/QFSystemFunction.h"
#include "Classes/depends/component/internal/android/systemfunction/SystemFunctionManager.h"
#include "engine/core/Log.h"
#include "host/jni/JNIHelper.h"
#include "host/jni/JavaHostObject.h"
#include "tests/jni/JvmTest.h"

namespace game {
namespace {

using engine::format;
using namespace std::string_literals;

KMVInternalLibManager& device() { return *KMVInternalLibManager::getInstance(); }

TEST_F(JvmTest, AdCallsReachTheHost) {
  for (const char* kind : {"Banner", "Interstitial", "Rewarded", "NativeBanner"})
    registerHost("ads/jni/"s + kind + "AdsJni");
  AdsManager& ads = *AdsManager::getInstance();
  ads.showAds(ADS_TYPE_BANNER);
  ads.removeAds(ADS_TYPE_BANNER);
  // The cast feeds in a bare 3, which has to come out as setLayout(3) on the other side.
  ads.setLayoutBanner(LAYOUT_TYPE{3});
  EXPECT_EQ(ads.getBannerWidth(), 320);
  EXPECT_EQ(ads.getBannerHeight(), 50);
  // One answer is true and the next is false, so a bridge that gave a fixed result would fail one
  // of the two.
  EXPECT_TRUE(ads.showAds(ADS_TYPE_INTERSTITIAL));
  EXPECT_FALSE(ads.showAds(ADS_TYPE_REWARDED));
  // The journal holds no class names. Only their order tells that the three show() entries belong
  // to the banner, the interstitial and the rewarded ad.
  EXPECT_EQ(takeJournal(), "show() remove() setLayout(3) getAdViewWidth() getAdViewHeight() show() show()");

  KMVNativeAds& native = *KMVNativeAds::getInstance();
  native.preload();
  native.setAutoShow(true);
  native.show();
  EXPECT_TRUE(native.isAutoShow());
  native.setVisible(false);
  native.remove();
  native.setDebugMode(true);
  // A negative number checks that the sign survives the crossing.
  native.setLayout(NativeAdsLayoutType{-2});
  EXPECT_EQ(
      takeJournal(),
      "preload() setAutoShow(true) show() isAutoShow() setVisible(false) remove() setDebugMode(true) setLayout(-2)");
}

TEST_F(JvmTest, AdEventsReachTheirHooks) {
  std::string heard;
  // Makes a hook that appends its event and the type in hexadecimal. It keeps the bare pointer, so
  // the text has to outlive the hook: literals do, and a failure message does because its hook is
  // called at once and then dropped.
  const auto hear = [&](const char* event) {
    return [&heard, event](int type) { heard += format("%s %X, ", event, type); };
  };
  AdsManager& ads = *AdsManager::getInstance();
  ads.onAdsLoaded = hear("loaded");
  ads.onAdsClicked = hear("clicked");
  ads.onAdsExpanded = hear("opened");
  ads.onAdsCollapsed = hear("closed");
  ads.onAdsLoadFailed = [&](const std::string& message, int type) { hear(message.c_str())(type); };
  KMVNativeAds& native = *KMVNativeAds::getInstance();
  // These hooks are called without a type, so bind fills in the 0 that the table below expects for
  // them.
  native.loadedCallback = std::bind(hear("loaded"), 0);
  native.clickedCallback = std::bind(hear("clicked"), 0);
  native.expandedCallback = std::bind(hear("opened"), 0);
  native.collapsedCallback = std::bind(hear("closed"), 0);
  native.failedCallback = [&](const std::string& message) { hear(message.c_str())(0); };

  // Each row gives the class, the start of its native method names and the type that its events
  // carry. For example, "nativeOnBanner" and "Loaded" make nativeOnBannerLoaded.
  const std::tuple<std::string, std::string, int> kinds[] = {
      {"BannerAdsJni", "nativeOnBanner", ADS_TYPE_BANNER},
      {"InterstitialAdsJni", "nativeOnInterstitial", ADS_TYPE_INTERSTITIAL},
      {"RewardedAdsJni", "nativeOnRewarded", ADS_TYPE_REWARDED},
      {"NativeBannerAdsJni", "nativeOnNativeAds", 0},
  };
  for (const auto& [className, prefix, type] : kinds) {
    jobject host = newHost("ads/jni/" + className);
    for (const char* event : {"Loaded", "Clicked", "Expanded", "Collapsed"}) callNative(host, prefix + event);
    callNative(host, prefix + "Failed", "(Ljava/lang/String;)V", env->NewStringUTF("café"));
    // A null message has to arrive as empty text, which leaves two spaces before the last type in
    // the expected string.
    callNative(host, prefix + "Failed", "(Ljava/lang/String;)V", nullptr);
    // The exchange empties heard, so that the next kind starts from nothing.
    EXPECT_EQ(std::exchange(heard, ""), format("loaded %X, clicked %X, opened %X, closed %X, café %X,  %X, ", type,
                                               type, type, type, type, type));
  }

  ads.onAdsRewarded = [&](const std::string& name, int amount, bool failed) {
    heard = format("%s %d %d", name.c_str(), amount, failed);
  };
  // The reward has a signature of its own. Its last argument is the failed flag, which is printed
  // as 1.
  callNative(newHost("ads/jni/RewardedAdsJni"), "nativeOnRewarded", "(Ljava/lang/String;IZ)V",
             env->NewStringUTF("gift"), 5, JNI_TRUE);
  EXPECT_EQ(heard, "gift 5 1");
}

TEST_F(JvmTest, AnalyticsReachTheHost) {
  registerHost("analyticscenter/AnalyticsCenterJni");
  Analytics& analytics = *Analytics::getInstance();
  analytics.sendEvent("model", "Lily");
  analytics.sendEvent("empty", TextMap());
  // A key is cut at its first zero character, so "a\0cut" arrives as "a". The journal writes a
  // character outside ASCII as its UTF-16 code, hence <00E9> for the é.
  analytics.sendEvent("map", TextMap{{"a\0cut"s, "é"}, {"b", "2"}});
  analytics.sendEvent("count", "x", "y", -1);
  analytics.sendScreenEvent("map");
  analytics.setDebugMode(true);
  EXPECT_TRUE(analytics.getDebugMode());
  analytics.endSession();
  EXPECT_EQ(takeJournal(),
            "sendEvent(model, Lily) sendEvent(empty, {}) sendEvent(map, {a=<00E9>, b=2}) sendEvent(count, x, y, -1) "
            "sendScreenEvent(map) setDebugMode(true) getDebugMode() endSession()");
}

TEST_F(JvmTest, SystemCallsReachTheHostUntilItIsDestroyed) {
  jobject host = registerHost("system/SystemFunction");
  jobject news = registerHost("newsblast/NewsBlast");
  device().popAlertDialog("alert");
  device().makeToast("toast");
  device().refreshDCIM("photo");
  EXPECT_EQ(device().listAssetFiles("hats"), 8);
  EXPECT_EQ(device().getSDCardPath(), "/störage");
  // The || goes on only while the answers are false, so all three questions reach the journal only
  // if each of them is answered with false.
  EXPECT_FALSE(device().checkNetworkAvailable() || device().isTablet() || device().hasRated());
  EXPECT_EQ(device().densityScale(), 2.5f);
  device().rateUs();
  device().sendEmail("a", "b");
  device().sendEmailAndFilePic("a", "b", "c");
  device().endSession();
  device().doNewsBlast();
  // Some calls go by another name on the Java side: hasRated() arrives as isRate(), and
  // sendEmail() as sendMailByIntent().
  EXPECT_EQ(takeJournal(),
            "popAlertDialog(alert) makeToast(toast) refreshDCIM(photo) listAssetFiles(hats) getSdCardPath() "
            "checkNetworkAvailable() isTablet() isRate() densityScale() rateUs() sendMailByIntent(a, b) "
            "sendEmailAndFilePic(a, b, c) endSession() doNewsBlast_always()");

  // Once the host is destroyed, a call has to end in a log line instead of reaching Java. The
  // journal was emptied just above, so "unheard" would show up in the last comparison.
  callNative(host, "nativeDestroy");
  callNative(news, "nativeDestroy");
  device().popAlertDialog("unheard");
  device().doNewsBlast();
  EXPECT_TRUE(logged("SystemFunctionJNI::popAlertDialog() failed!"));
  EXPECT_TRUE(logged("NewBlastJNI::doNewsBlast() failed!"));
  // The same object may register again after its destruction, and calls then reach it as before.
  callNative(host, "nativeInit");
  device().popAlertDialog("again");
  EXPECT_EQ(takeJournal(), "popAlertDialog(again)");
}

TEST_F(JvmTest, OlderSystemCallsReachTheHostUntilItIsDestroyed) {
  jobject host = registerHost("jni/QFSystemFunction");
  QFSystemFunction older;
  older.sendEmail("a", "b");
  older.popAlertDialog("alert");
  // This class does not pass a toast on, so the journal holds only the one sent through the
  // manager on the next line.
  older.makeToast("dropped");
  SystemFunctionManager::getInstance()->makeToast("toast");
  older.showMoreGame();
  older.go2MarketDetail("app");
  older.rating();
  older.contactUs();
  SystemFunctionManager::getInstance()->sendEmailAndAssetPic("a", "b", "c");
  older.sendEmailAndFilePic("d", "e", "f");
  // The host is asked, as the journal shows, and the empty path is the result of that call.
  EXPECT_EQ(older.getSDCardPath(), "");
  EXPECT_FALSE(older.checkNetworkAvailable() || older.isTablet());
  EXPECT_EQ(older.densityScale(), 2.5f);
  // Both rating() and rateUs() arrive as rating(), which is why the journal has it twice.
  older.rateUs();
  older.showNewsBlast({});
  older.refreshDCIM("photo");
  EXPECT_EQ(older.listAssetFiles("hats"), 8);

  callNative(host, "nativeDestroy");
  // The journal is read only after this call and lists contactUs() once, so the second one did not
  // get through.
  older.contactUs();
  EXPECT_TRUE(logged("SystemFunctionManager::ContactUs() failed!"));
  EXPECT_EQ(takeJournal(),
            "sendMailByIntent(a, b) popAlertDialog(alert) makeToast(toast) showMoreGame() go2MarketDetail(app) "
            "rating() contactUs() sendEmailAndAssetPic(a, b, c) sendEmailAndFilePic(d, e, f) getSdCardPath() "
            "checkNetworkAvailable() isTabletAvailable() densityScale() rating() newsBlast() refreshDCIM(photo) "
            "listAssetFiles(hats)");
}

TEST_F(JvmTest, APermissionIsAskedAndAnswered) {
  jobject host = registerHost("permission/PermissionJNI");
  RuntimePermissionManager& permissions = *RuntimePermissionManager::getInstance();
  permissions.requestRuntimePermissions(2, kStoragePermission);
  EXPECT_EQ(takeJournal(), "requestRuntimePermissions(2, 8388608)");

  std::string answers;
  // Nobody listens yet, so this answer has to pass without effect, and code 7 must not turn up in
  // the answers later. Code 1 below was not asked for here, yet it is handed on like code 2.
  callNative(host, "nativeNotifyGranted", "(IZ)V", 7, JNI_TRUE);
  permissions.permissionCallback = [&](int code, bool granted) { answers += format("%d %d;", code, granted); };
  callNative(host, "nativeNotifyGranted", "(IZ)V", 1, JNI_FALSE);
  callNative(host, "nativeNotifyGranted", "(IZ)V", 2, JNI_TRUE);
  EXPECT_EQ(answers, "1 0;2 1;");
}

TEST_F(JvmTest, MoreGamesPicturesAndPageCross) {
  jobject host = registerHost("moregame/MoreGamesJni");
  KMVMoreGameManager& games = *KMVMoreGameManager::getInstance();
  games.refresh();
  MoreGamesJNI::getInstance()->refresh();
  device().showMoreGames();
  const TextMap extras{{"from", "home"}};
  games.show(kMoreGamesFromButton, &extras);
  EXPECT_EQ(takeJournal(), "init() refreshIcons() show(1, {}) show(2, {from=home})");

  const TextList icons = games.getIconsPath();
  // An assertion that stops the test, because back() on an empty list would be undefined. The
  // names count from 0, so the last of 150 is 149.png.
  ASSERT_EQ(icons.size(), 150u) << "the list ends at its first null";
  EXPECT_EQ(icons.back(), "149.png");
  EXPECT_EQ(games.getButtonImagePath(), "button.png");
  EXPECT_EQ(games.getFirstAppIconPath(), "first.png");
  EXPECT_EQ(games.getSmallButtonImagePath(), "small.png");
  // A null path from Java becomes empty text and leaves a line in the log.
  EXPECT_EQ(games.getDefaultAppIconPath(), "");
  EXPECT_TRUE(logged("Method getDefaultAppIconPath return NULL!"));

  bool downloaded = false;
  games.downloadImagesFinished = [&] { downloaded = true; };
  callNative(host, "nativeMoreGamesIconDownloaded");
  EXPECT_TRUE(downloaded);
}

TEST_F(JvmTest, AnyTextArrivesAsValidModifiedUtf8) {
  registerHost("system/SystemFunction");
  // Java gets UTF-16, written here as <code> outside ASCII. The flamingo, U+1F9A9, needs the
  // surrogates D83E and DDA9, and text that already spells them as two three-byte groups, or zero
  // as C0 80, gives the same result. Each byte that fits no valid sequence becomes one FFFD: stray
  // bytes, C1 81 as an overlong form of "A", F4 90 80 80 as 0x110000 beyond the last code point
  // 0x10FFFF, and a sequence cut short by the end of the text.
  const std::pair<std::string, std::string> cases[] = {
      {"They’re", "They<2019>re"},
      {"🦩", "<D83E><DDA9>"},
      {"\xED\xA0\xBE\xED\xB6\xA9\xC0\x80", "<D83E><DDA9><0000>"},
      {"a\0b"s, "a<0000>b"},
      {"\xFF\x80!", "<FFFD><FFFD>!"},
      {"\xC1\x81", "<FFFD><FFFD>"},
      {"\xF4\x90\x80\x80", "<FFFD><FFFD><FFFD><FFFD>"},
      {"cut\xE2\x80", "cut<FFFD><FFFD>"},
  };
  for (const auto& [text, arrives] : cases) {
    device().makeToast(text);
    EXPECT_EQ(takeJournal(), "makeToast(" + arrives + ")");
  }
}

TEST_F(JvmTest, AnExceptionIsLoggedAndTheCallGivesItsDefault) {
  registerHost("system/SystemFunction");
  registerHost("moregame/MoreGamesJni");
  tellRecorder("startThrowing", "()V");
  // Several calls follow one another on purpose. An exception left pending by one of them would
  // disturb the next, and -Xcheck:jni would complain of it.
  device().rateUs();
  // The default for the network is true, unlike the zero and the empty values below. The host
  // answers false when it does not throw, so a true can only be the default.
  EXPECT_TRUE(device().checkNetworkAvailable());
  EXPECT_EQ(device().densityScale(), 0);
  EXPECT_EQ(device().getSDCardPath(), "");
  EXPECT_EQ(KMVMoreGameManager::getInstance()->getIconsPath(), TextList());
  EXPECT_TRUE(logged("Java method rateUs threw java.lang.IllegalStateException: out of order"));
}

TEST_F(JvmTest, AFailedLookupLeavesItsExceptionForTheHost) {
  // No host has registered in this test, so the helper has to be given its environment by hand
  // before the manager can look up methods.
  JNIHelper::getInstance()->init(env);
  EXPECT_FALSE(
      SystemFunctionManager::getInstance()->init(std::make_shared<JavaHostObject>(newHost("system/SystemFunction"))));
  EXPECT_TRUE(logged("get Method ShowMoreGame id Failed!"));
  // The failed lookup leaves its Java exception pending for the caller. It has to be cleared here,
  // since TearDown counts a pending exception as a failure.
  EXPECT_TRUE(env->ExceptionCheck());
  env->ExceptionClear();
}

TEST_F(JvmTest, RegisteringAgainLetsTheOldObjectGo) {
  jobject first = registerHost("system/SystemFunction");
  tellRecorder("watch", "(Ljava/lang/Object;)V", first);
  // With the test's own reference gone, only the bridge still holds the object. Otherwise
  // "collected" could not come about below, however well the bridge let go.
  env->DeleteLocalRef(first);
  EXPECT_EQ(askRecorder("stateOfWatched"), "alive");
  registerHost("system/SystemFunction");
  EXPECT_EQ(askRecorder("stateOfWatched"), "collected");
}

// This thread never returns to the JVM, so a leaked local reference would keep the argument alive for good.
TEST_F(JvmTest, ACallLeavesNoReferenceToItsArguments) {
  registerHost("analyticscenter/AnalyticsCenterJni");
  TextMap many;
  // With 200 entries, references kept until the end of the call would pile up into the hundreds.
  for (int number = 0; number < 200; ++number) many[std::to_string(number)] = "value";
  Analytics::getInstance()->sendEvent("many", many);
  EXPECT_EQ(askRecorder("stateOfWatched"), "collected");
  Analytics::getInstance()->sendScreenEvent("map");
  EXPECT_EQ(askRecorder("stateOfWatched"), "collected");
}

TEST_F(JvmTest, AThreadIsAttachedWhenItFirstCalls) {
  registerHost("system/SystemFunction");
  // The JVM does not know a thread started by C++, so the bridge has to attach it before it can
  // call Java. The join makes sure that the call is over before the recorder is asked.
  std::thread([] { device().rateUs(); }).join();
  EXPECT_EQ(askRecorder("lastThread"), "NativeThread");
}

}  // namespace
}  // namespace game
