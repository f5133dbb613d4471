#pragma once

#include <functional>
#include <string>

namespace engine {
class Image;
}

namespace game {

// When the news should pop up. Hosts of this generation always show it.
enum NewsBlastMode : int {};

// The older generation of the device services; KMVInternalLibManager is the current one.
class QFSystemFunction {
 public:
  virtual ~QFSystemFunction() = default;

  virtual void sendEmail(const std::string& subject, const std::string& message);
  virtual void sendEmailAndFilePic(const std::string& subject, const std::string& message, const std::string& path);
  virtual void popAlertDialog(const std::string& message);
  virtual bool checkNetworkAvailable();
  virtual bool isTablet();
  // Names the photo by the time in milliseconds, and does not refresh the album.
  virtual void saveToAlbum(engine::Image* image, const std::function<void(bool saved)>& callback,
                           const std::string& album);
  virtual int listAssetFiles(const std::string& folder);
  virtual void showMoreGame();
  // This facade offers neither a privacy page nor toasts on this platform.
  virtual void showPrivacy() {}
  virtual void makeToast(const std::string& /*message*/) {}
  virtual void showNewsBlast(NewsBlastMode mode);
  virtual void refreshDCIM(const std::string& path);
  virtual void rateUs();
  virtual void rating();
  virtual void go2MarketDetail(const std::string& app);
  virtual void contactUs();
  virtual float densityScale();

  std::string getSDCardPath();
};

}  // namespace game
