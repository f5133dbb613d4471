/*
 * Answers the game's calls to its phone platform with desktop means: cards for dialogs, log lines
 * for analytics, a local mail program and folders on disk. startDesktopHost() runs the register
 * functions; those here each fill a LocalHostObject with functions and hand it to a bridge's
 * init(). A function is found by its name and by the descriptor that its C++ signature spells, so
 * changing a parameter or result type changes what the bridge can find. State shared between
 * functions, such as the rated flag, lives in shared pointers that they capture.
 */
#include "host/desktop/DesktopHost.h"

#include <filesystem>

#include "Classes/bridge/wire/AnalyticsJNI.h"
#include "Classes/bridge/wire/MoreGamesJNI.h"
#include "Classes/bridge/wire/NewBlastJNI.h"
#include "Classes/bridge/wire/RuntimePermissionJNI.h"
#include "Classes/bridge/wire/SystemFunctionJNI.h"
#include "engine/core/Log.h"
#include "engine/core/Mailbox.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "host/desktop/Card.h"
#include "host/desktop/DesktopAds.h"
#include "host/desktop/LocalHostObject.h"
#include "host/desktop/MailComposer.h"
#include "host/desktop/PicturesFolder.h"

namespace game {
namespace {

using Text = const std::string&;

// The window poses as a phone, which is this many density-independent pixels across.
constexpr float kPhoneWidth = 360;
constexpr const char* kIconFolder = "host/more_games/icons";

// Made only when the game first wants to write there. Empty when it cannot be made.
std::string preparedFolder(Text folder) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(folder, error);
  // A folder that already exists is no error, so repeated calls give the same path.
  std::filesystem::create_directories(path, error);
  return error ? "" : path.string();
}

void sendMail(Text subject, Text body, Text picture) {
  // The callback may run many frames later, when the parameters are long gone, so it holds its own
  // copy of the picture's path. With a picture, the alert adds that path so the user can still
  // find the file.
  composeMail({subject, body, picture}, [picture] {
    const std::string apology = "No mail program answered.";
    Card::showDialog("alert", picture.empty() ? apology : apology + "\nYour picture is here:\n" + picture);
  });
}

void registerSystemFunctions(Text storageRoot) {
  // Shared by rateUs and isRate. It is not saved, so it is false again at each start.
  const auto rated = std::make_shared<bool>(false);
  const auto host = std::make_shared<LocalHostObject>();
  host->define("popAlertDialog", [](Text message) { Card::showDialog("alert", message); });
  host->define("makeToast", [](Text message) { Card::showToast(message); });
  host->define("refreshDCIM", [](Text path) { logInfo("album: %s", path.c_str()); });
  host->define("listAssetFiles", [](Text folder) { return files().countIn(folder); });
  host->define("getSdCardPath", [storageRoot] { return preparedFolder(storageRoot); });
  // Nothing here needs the network, so nothing has to wait for it.
  host->define("checkNetworkAvailable", [] { return true; });
  host->define("isTablet", [] { return false; });
  // A frame 720 pixels wide gives 720 / 360 = 2.
  host->define("densityScale", [] { return director().getFrameSize().width / kPhoneWidth; });
  // Opening the card counts as having rated, whatever the user does with it. If the layout cannot
  // be loaded, the flag is false, even after an earlier success.
  host->define("rateUs", [rated] { *rated = Card::showDialog("rating") != nullptr; });
  host->define("isRate", [rated] { return *rated; });
  host->define("sendMailByIntent", [](Text subject, Text body) { sendMail(subject, body, ""); });
  host->define("sendEmailAndFilePic", sendMail);
  host->define("endSession", [] { logInfo("system: session ended"); });
  SystemFunctionJNI::getInstance()->init(host);
}

void logEvent(Text name, Text details) { logInfo("analytics event: %s %s", name.c_str(), details.c_str()); }

void registerAnalytics() {
  const auto debugMode = std::make_shared<bool>(false);
  const auto host = std::make_shared<LocalHostObject>();
  // The name sendEvent is defined three times. The parameters give each a descriptor of its own,
  // and findMethod() compares both name and descriptor.
  host->define("sendEvent", logEvent);
  host->define("sendEvent", [](Text name, const TextMap& params) {
    std::string details;
    // Only the first entry finds the text empty and goes without a leading space: a=1 and b=2
    // become "a=1 b=2".
    for (const auto& [key, value] : params) details += (details.empty() ? "" : " ") + key + "=" + value;
    logEvent(name, details);
  });
  host->define("sendEvent", [](Text name, Text action, Text label, int64_t number) {
    logEvent(name, action + " " + label + " " + std::to_string(number));
  });
  host->define("sendScreenEvent", [](Text screen) { logInfo("analytics screen: %s", screen.c_str()); });
  host->define("setDebugMode", [debugMode](bool on) { *debugMode = on; });
  host->define("getDebugMode", [debugMode] { return *debugMode; });
  host->define("endSession", [] { logInfo("analytics: session ended"); });
  AnalyticsJNI::getInstance()->init(host);
}

void registerPermissions() {
  const auto host = std::make_shared<LocalHostObject>();
  host->define("requestRuntimePermissions", [](int requestCode, int64_t /*mask*/) {
    // Every request is granted, whatever its mask. The answer is posted, so the game hears it only
    // after its own call has returned.
    postToNextFrame([requestCode] { RuntimePermissionJNI::getInstance()->onNotifyGranted(requestCode, true); });
  });
  RuntimePermissionJNI::getInstance()->init(host);
}

std::string iconPath(int number) { return format("%s/%d.png", kIconFolder, number); }

void registerMoreGames() {
  const auto host = std::make_shared<LocalHostObject>();
  // The pictures come with the game, so there is nothing to set up or fetch.
  host->define("init", [] {});
  host->define("refreshIcons", [] {});
  // The unused parameters must stay, since they are part of the descriptor under which this is
  // registered.
  host->define("show", [](int /*animation*/, const TextMap& /*extras*/) { Card::showDialog("more_games_page"); });
  host->define("getIconsPath", [] {
    TextList paths;
    // The icons must be numbered from 1 without gaps, and nothing else may be counted in their
    // folder. A count of 3 gives 1.png, 2.png and 3.png without looking whether each exists.
    for (int number = 1, count = files().countIn(kIconFolder); number <= count; ++number)
      paths.push_back(iconPath(number));
    return paths;
  });
  host->define("getDefaultAppIconPath", [] { return iconPath(1); });
  host->define("getFirstAppIconPath", [] { return iconPath(1); });
  host->define("getButtonImagePath", [] { return std::string("host/more_games/button.png"); });
  host->define("getSmallButtonImagePath", [] { return std::string("host/more_games/button_small.png"); });
  MoreGamesJNI::getInstance()->init(host);
}

void registerNews() {
  const auto host = std::make_shared<LocalHostObject>();
  host->define("doNewsBlast_always", [] { Card::showDialog("news"); });
  NewBlastJNI::getInstance()->init(host);
}

}  // namespace

void startDesktopHost(const DesktopHostOptions& options) {
  registerDesktopAds(options.demoAds);
  // Only the path is settled here; the folder is made when the game calls getSdCardPath.
  registerSystemFunctions(options.storageRoot.empty() ? picturesFolder() : options.storageRoot);
  registerAnalytics();
  registerPermissions();
  registerMoreGames();
  registerNews();
}

}  // namespace game
