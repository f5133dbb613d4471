/*
 * Declares the bridge for the host's games list; callers use the public getters, which return
 * empty results instead of failing when the host gives no path or list.
 */
#pragma once

#include "Classes/bridge/wire/HostBridge.h"
#include "Classes/util/Service.h"

namespace game {

class MoreGamesJNI final : public Service<MoreGamesJNI>, public HostBridge {
 public:
  MoreGamesJNI();

  void initMoreGame();
  void refresh();
  void show(int type, const TextMap* extras);

  TextList getIconsPath();
  std::string getDefaultAppIconPath();
  std::string getFirstAppIconPath();
  std::string getSmallButtonImagePath();
  std::string getButtonImagePath();

  void onDownloadImagesFinished();

 private:
  std::string askForPath(const HostMethod& method);
};

}  // namespace game
