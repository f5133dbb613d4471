/*
 * Passes device requests on to the one SystemFunctionManager, which is looked up at each call and
 * not stored. Answers come back from it unchanged. Saving a picture goes another way: the work is
 * done by saveAlbumPhoto, and the manager supplies the storage path.
 */
#include "Classes/depends/component/internal/QFSystemFunction.h"

#include "Classes/bridge/Album.h"
#include "Classes/depends/component/internal/android/systemfunction/SystemFunctionManager.h"
#include "Classes/util/Callback.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace game {
namespace {

SystemFunctionManager& manager() { return *SystemFunctionManager::getInstance(); }

}  // namespace

void QFSystemFunction::sendEmail(const std::string& subject, const std::string& message) {
  manager().sendEmail(subject, message);
}

void QFSystemFunction::sendEmailAndFilePic(const std::string& subject, const std::string& message,
                                           const std::string& path) {
  manager().sendEmailAndFilePic(subject, message, path);
}

void QFSystemFunction::saveToAlbum(engine::Image* image, const std::function<void(bool)>& callback,
                                   const std::string& album) {
  // The photo's name is the time cut to whole milliseconds: 12.3456 seconds gives "12345". Signed
  // 32 bits would hold less than 25 days of milliseconds, hence int64_t. Two saves within one
  // millisecond get the same name.
  const auto milliseconds = static_cast<int64_t>(engine::gameClock().calendarSeconds() * 1000);
  callIfSet(callback, saveAlbumPhoto(image, getSDCardPath(), album, std::to_string(milliseconds)).saved);
}

// The mode has no influence, since doNewsBlast takes no argument to carry it.
void QFSystemFunction::showNewsBlast(NewsBlastMode) {
  engine::logInfo("virtual void QFSystemFunction::showNewsBlast(NewsBlastMode)");
  manager().doNewsBlast();
}

void QFSystemFunction::refreshDCIM(const std::string& path) {
  engine::logInfo("virtual void QFSystemFunction::refreshDCIM(const string&)");
  manager().refreshDCIM(path);
}

void QFSystemFunction::popAlertDialog(const std::string& message) { manager().popAlertDialog(message); }
bool QFSystemFunction::checkNetworkAvailable() { return manager().checkNetworkAvailable(); }
bool QFSystemFunction::isTablet() { return manager().isTabletAvailable(); }
int QFSystemFunction::listAssetFiles(const std::string& folder) { return manager().listAssetFiles(folder); }
void QFSystemFunction::showMoreGame() { manager().showMoreGame(); }
void QFSystemFunction::rateUs() { manager().rateUs(); }
void QFSystemFunction::rating() { manager().rating(); }
void QFSystemFunction::go2MarketDetail(const std::string& app) { manager().go2MarketDetail(app); }
void QFSystemFunction::contactUs() { manager().contactUs(); }
float QFSystemFunction::densityScale() { return manager().densityScale(); }
// Also the storage path for saveToAlbum. It is not virtual, so a subclass cannot redirect saving
// by declaring its own.
std::string QFSystemFunction::getSDCardPath() { return manager().getSdCardPath(); }

}  // namespace game
