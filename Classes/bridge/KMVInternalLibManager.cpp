/*
 * Gathers device services behind one object and passes most calls to SystemFunctionJNI. Folder
 * creation goes to FileUtility, the page of other games to KMVMoreGameManager and the news to
 * NewBlastJNI. FileUtility in turn asks this class for the storage path and asset counts, so the
 * two depend on each other; keep those calls from leading back to where they began.
 */
#include "Classes/bridge/KMVInternalLibManager.h"

#include "Classes/bridge/Album.h"
#include "Classes/bridge/FileUtility.h"
#include "Classes/bridge/KMVMoreGameManager.h"
#include "Classes/bridge/wire/NewBlastJNI.h"
#include "Classes/bridge/wire/SystemFunctionJNI.h"
#include "Classes/util/Callback.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace game {
namespace {

SystemFunctionJNI& bridge() { return *SystemFunctionJNI::getInstance(); }

std::string localDateAndTime() {
  // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 print as 2000-01. The padding to two
  // digits makes names sort by time.
  const std::tm now = engine::gameClock().localTime();
  return engine::format("%d-%02d-%02d %02d:%02d:%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour,
                        now.tm_min, now.tm_sec);
}

}  // namespace

void KMVInternalLibManager::popAlertDialog(const std::string& message) { bridge().popAlertDialog(message); }
void KMVInternalLibManager::makeToast(const std::string& message) { bridge().makeToast(message); }

bool KMVInternalLibManager::checkNetworkAvailable() { return bridge().checkNetworkAvailable(); }
bool KMVInternalLibManager::isTablet() { return bridge().isTabletAvailable(); }
bool KMVInternalLibManager::hasRated() { return bridge().hasRated(); }

float KMVInternalLibManager::densityScale() { return bridge().densityScale(); }
std::string KMVInternalLibManager::getSDCardPath() { return bridge().getSdCardPath(); }
int KMVInternalLibManager::listAssetFiles(const std::string& folder) { return bridge().listAssetFiles(folder); }
bool KMVInternalLibManager::createDirectory(const std::string& path) { return FileUtility::createDirectory(path); }

void KMVInternalLibManager::saveToAlbum(engine::Image* image, const std::function<void(bool)>& callback,
                                        const std::string& album) {
  // Two photos in the same second get the same name here, and saveAlbumPhoto then numbers the
  // second. An empty storage path makes it return unsaved, so the callback hears false.
  const AlbumPhoto photo = saveAlbumPhoto(image, getSDCardPath(), album, localDateAndTime());
  // The callback runs before the refresh is requested, so it must not count on the gallery listing
  // the photo yet.
  callIfSet(callback, photo.saved);
  refreshDCIM(photo.path);
}

void KMVInternalLibManager::refreshDCIM(const std::string& path) { bridge().refreshDCIM(path); }

void KMVInternalLibManager::sendEmail(const std::string& subject, const std::string& message) {
  bridge().sendEmail(subject, message);
}

void KMVInternalLibManager::sendEmailAndFilePic(const std::string& subject, const std::string& message,
                                                const std::string& filePath) {
  bridge().sendEmailAndFilePic(subject, message, filePath);
}

void KMVInternalLibManager::rateUs() { bridge().rateUs(); }
void KMVInternalLibManager::showMoreGames() { KMVMoreGameManager::getInstance()->show(kMoreGamesPlain); }
void KMVInternalLibManager::doNewsBlast() { NewBlastJNI::getInstance()->doNewsBlast(); }
void KMVInternalLibManager::endSession() { bridge().endSession(); }

}  // namespace game
