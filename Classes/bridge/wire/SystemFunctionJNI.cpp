/*
 * Extends the shared system calls with tablet, rating, mail and session calls to the host. The
 * constructor joins the inherited rows and the local ones in one lookup list, and every method
 * then goes through call() or ask(). The rows with a fifth entry also log a trace line, led by
 * this source file's path, before the host is called.
 */
#include "Classes/bridge/wire/SystemFunctionJNI.h"

namespace game {
namespace {

constexpr HostMethod kIsTablet{"isTablet", "()Z", "get MethodIsTableAvailable id Failed!",
                               "SystemFunctionJNI::isTabletAvailable() failed!"};
constexpr HostMethod kRateUs{"rateUs", "()V", "get MethodRateUs id Failed!", "SystemFunctionJNI::rateUs() failed!",
                             "rateUs"};
constexpr HostMethod kSendEmail{"sendMailByIntent", kTakesTwoTexts, "get MethodSendEmail id Failed!",
                                "SystemFunctionJNI::sendEmail() failed!"};
constexpr HostMethod kEndSession{"endSession", "()V", "get MethodEndSession id Failed!",
                                 "SystemFunctionJNI::endSession() failed!", "endSession"};
constexpr HostMethod kHasRated{"isRate", "()Z", "get MethodHasRated id Failed!",
                               "SystemFunctionJNI::hasRated() failed!"};

}  // namespace

// `bridge` completes the inherited failure texts, while the local rows already spell the name out.
// The list mixes both kinds in lookup order: if isTablet is missing, the six rows before it still
// work and everything from it onwards does not.
SystemFunctionJNI::SystemFunctionJNI()
    : SystemBridge({
          .bridge = "SystemFunctionJNI",
          .sourceFile = __FILE__,
          .classFailure = "get SystemFunction class Failed!",
          .objectFailure = "Cache Java Obj Failed!",
          .methods = {&kPopAlertDialog, &kMakeToast, &kRefreshDCIM, &kListAssetFiles, &kGetSdCardPath, &kCheckNetwork,
                      &kIsTablet, &kDensityScale, &kRateUs, &kSendEmail, &kSendEmailAndFilePic, &kEndSession,
                      &kHasRated},
      }) {}

bool SystemFunctionJNI::isTabletAvailable() { return ask(kIsTablet, true); }
// Without an answer the user counts as having rated. This row is looked up last, so any earlier
// missing method also leads to true.
bool SystemFunctionJNI::hasRated() { return ask(kHasRated, true); }
void SystemFunctionJNI::rateUs() { call(kRateUs); }
void SystemFunctionJNI::sendEmail(const std::string& subject, const std::string& message) {
  call(kSendEmail, subject, message);
}
void SystemFunctionJNI::endSession() { call(kEndSession); }

}  // namespace game
