#pragma once

#include <functional>
#include <string>

#include "Classes/util/Service.h"

namespace engine {
class Image;
}

namespace game {

// The game's single entry to the device services that the host provides.
class KMVInternalLibManager final : public Service<KMVInternalLibManager> {
 public:
  void popAlertDialog(const std::string& message);
  void makeToast(const std::string& message);

  // Without a host these three answer true.
  bool checkNetworkAvailable();
  bool isTablet();
  bool hasRated();

  float densityScale();
  std::string getSDCardPath();
  // The number of files in a folder of the assets.
  int listAssetFiles(const std::string& folder);
  bool createDirectory(const std::string& path);

  // Writes a JPEG named by the local time into the folder `album` under the storage root. `callback` hears whether
  // that worked before this returns.
  void saveToAlbum(engine::Image* image, const std::function<void(bool saved)>& callback, const std::string& album);
  void refreshDCIM(const std::string& path);

  void sendEmail(const std::string& subject, const std::string& message);
  void sendEmailAndFilePic(const std::string& subject, const std::string& message, const std::string& filePath);

  void rateUs();
  void showMoreGames();
  void doNewsBlast();
  void endSession();
};

}  // namespace game
