/*
 * Holds the system calls that several bridges share, together with the table rows that describe
 * them. A derived bridge passes a contract to the inherited constructor and lists there the rows
 * it wants looked up. A row left out of that list never gets an id, so its call logs a failure and
 * yields the fallback. Each call here goes through HostBridge by the address of its row.
 */
#pragma once

#include "Classes/bridge/wire/HostBridge.h"

namespace game {

inline constexpr const char* kTakesText = "(Ljava/lang/String;)V";
inline constexpr const char* kTakesTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr const char* kTakesThreeTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// What the current and the older system-function bridge have in common.
class SystemBridge : public HostBridge {
 public:
  void popAlertDialog(const std::string& message);
  void makeToast(const std::string& message) { call(kMakeToast, message); }
  void refreshDCIM(const std::string& path) { call(kRefreshDCIM, path); }
  // Zero is also the fallback, so it does not prove that the host answered.
  int listAssetFiles(const std::string& folder) { return ask(kListAssetFiles, 0, folder); }
  std::string getSdCardPath() { return ask(kGetSdCardPath, std::string()); }
  // No answer counts as being online, so true is no proof of a connection.
  bool checkNetworkAvailable() { return ask(kCheckNetwork, true); }
  // Zero means that the host gave no scale; check for it before dividing by the result.
  float densityScale() { return ask(kDensityScale, 0.0f); }
  void sendEmailAndFilePic(const std::string& subject, const std::string& message, const std::string& path) {
    call(kSendEmailAndFilePic, subject, message, path);
  }

 protected:
  using HostBridge::HostBridge;
  ~SystemBridge() = default;

  // The failure texts of these rows start with "::" and rely on the contract's `bridge` for the
  // name: with "SystemFunctionJNI", makeToast logs "SystemFunctionJNI::makeToast() failed!". As
  // static constexpr members the rows have one address in the whole program, which the lookup by
  // address needs.
  static constexpr HostMethod kPopAlertDialog{"popAlertDialog", kTakesText, "get Method popAlertDialog id Failed!",
                                              "::popAlertDialog() failed!"};
  static constexpr HostMethod kMakeToast{"makeToast", kTakesText, "get Method makeToast id Failed!",
                                         "::makeToast() failed!"};
  static constexpr HostMethod kRefreshDCIM{"refreshDCIM", kTakesText, "get MethodRefreshDCIM id Failed!",
                                           "::refreshDCIM() failed!", "refreshDCIM"};
  static constexpr HostMethod kListAssetFiles{"listAssetFiles", "(Ljava/lang/String;)I",
                                              "get MethodListAsset id Failed!", "::listAssetFiles() failed!",
                                              "listAssetFiles"};
  static constexpr HostMethod kGetSdCardPath{"getSdCardPath", "()Ljava/lang/String;",
                                             "get MethodGetSdCardPath id Failed!", "::getSdCardPath() failed!"};
  static constexpr HostMethod kCheckNetwork{"checkNetworkAvailable", "()Z",
                                            "get MethodCheckNetworkAvailable id Failed!",
                                            "::checkNetworkAvailable() failed!"};
  static constexpr HostMethod kDensityScale{"densityScale", "()F", "get MethodDensityScale id Failed!",
                                            "::densityScale() failed!"};
  static constexpr HostMethod kSendEmailAndFilePic{"sendEmailAndFilePic", kTakesThreeTexts,
                                                   "get MethodSendEmailAndFilePic id Failed!",
                                                   "::sendEmailAndFilePic() failed!"};
};

inline void SystemBridge::popAlertDialog(const std::string& message) {
  // A held object without this method gets its own log line. With no object at all, call() below
  // logs the row's failure text instead.
  if (isRegistered() && !canCall(kPopAlertDialog)) {
    hostLog("pop error!MethodPopAlertDialog is null");
    return;
  }
  call(kPopAlertDialog, message);
}

}  // namespace game
