/*
 * Describes host methods by name, JNI signature and failure texts, hands the descriptors to
 * SystemBridge, and makes each request by passing one of them to the inherited call or ask.
 * Descriptors that are listed in the constructor but not defined here serve requests such as
 * popAlertDialog, which the class inherits.
 */
#include "Classes/depends/component/internal/android/systemfunction/SystemFunctionManager.h"

namespace game {
namespace {

// The host's name differs from the C++ one, so a rename on either side has to be matched in this
// string.
constexpr HostMethod kSendEmail{"sendMailByIntent", kTakesTwoTexts, "get Method SendEmail id Failed!",
                                "SystemFunctionManager::sendEmail() failed!"};
// "()V" is JNI's notation for a method that takes nothing and returns nothing, so showMoreGame()
// passes the descriptor alone.
constexpr HostMethod kShowMoreGame{"showMoreGame", "()V", "get Method ShowMoreGame id Failed!",
                                   "SystemFunctionManager::showMoreGame() failed!"};
constexpr HostMethod kGoToMarket{"go2MarketDetail", kTakesText, "get MethodGo2MarketDetail id Failed!",
                                 "SystemFunctionManager::Go2MarketDetail() failed!"};
constexpr HostMethod kRating{"rating", "()V", "get MethodRating id Failed!", "SystemFunctionManager::rating() failed!"};
constexpr HostMethod kContactUs{"contactUs", "()V", "get MethodContactUs id Failed!",
                                "SystemFunctionManager::ContactUs() failed!"};
constexpr HostMethod kSendEmailAndAssetPic{"sendEmailAndAssetPic", kTakesThreeTexts,
                                           "get MethodSendEmailAndAssetPic id Failed!",
                                           "SystemFunctionManager::sendEmailAndAssetPic() failed!"};
// The Z is JNI's boolean. This is the one descriptor defined here whose method returns a value, so
// it goes through ask instead of call.
constexpr HostMethod kIsTablet{"isTabletAvailable", "()Z", "get MethodIsTableAvailable id Failed!",
                               "SystemFunctionManager::isTabletAvailable() failed!"};
// Names the same host method as kRating; the two differ only in their failure texts, so rateUs()
// and rating() make the same request.
constexpr HostMethod kRateUs{"rating", "()V", "get MethodRateUs id Failed!", "SystemFunctionManager::rateUs() failed!"};
constexpr HostMethod kNewsBlast{"newsBlast", "()V", "get MethodNewsBlast id Failed!",
                                "SystemFunctionManager::doNewsBlast() failed!", "doNewsBlast"};

}  // namespace

// The base receives pointers to the descriptors. They are constants at namespace scope, so the
// pointers stay valid after the constructor returns. All the descriptors defined above are in the
// list; a new one has to be added by hand.
SystemFunctionManager::SystemFunctionManager()
    : SystemBridge({
          .bridge = "SystemFunctionManager",
          .sourceFile = __FILE__,
          .greeting = "bool SystemFunctionManager::init(JNIEnv*, jobject)",
          .classFailure = "get QFSystemFunction class Failed!",
          .objectFailure = "Cache qfSFJava Failed!",
          .methods = {&kSendEmail, &kPopAlertDialog, &kMakeToast, &kShowMoreGame, &kGoToMarket, &kRating, &kContactUs,
                      &kSendEmailAndAssetPic, &kSendEmailAndFilePic, &kGetSdCardPath, &kCheckNetwork, &kIsTablet,
                      &kDensityScale, &kRateUs, &kNewsBlast, &kRefreshDCIM, &kListAssetFiles},
          .needsEveryMethod = true,
      }) {}

void SystemFunctionManager::sendEmail(const std::string& subject, const std::string& message) {
  call(kSendEmail, subject, message);
}

// All three arguments are texts, so neither the compiler nor the JNI signature notices if two of
// them are swapped.
void SystemFunctionManager::sendEmailAndAssetPic(const std::string& subject, const std::string& message,
                                                 const std::string& asset) {
  call(kSendEmailAndAssetPic, subject, message, asset);
}

void SystemFunctionManager::showMoreGame() { call(kShowMoreGame); }
void SystemFunctionManager::go2MarketDetail(const std::string& app) { call(kGoToMarket, app); }
void SystemFunctionManager::rating() { call(kRating); }
void SystemFunctionManager::rateUs() { call(kRateUs); }
void SystemFunctionManager::contactUs() { call(kContactUs); }
void SystemFunctionManager::doNewsBlast() { call(kNewsBlast); }
bool SystemFunctionManager::isTabletAvailable() { return ask(kIsTablet, true); }

}  // namespace game
