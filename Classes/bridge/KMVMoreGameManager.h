#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/util/Service.h"

namespace game {

// How the more-games page arrives. The host decides what each looks like.
enum MoreGameAnimationType : int {
  kMoreGamesPlain = 1,
  kMoreGamesFromButton = 2,
};

class KMVMoreGameDelegate {
 public:
  virtual void downloadImagesFinished() {}
  virtual void moreGameDidAppear() {}
  virtual void moreGameDidDisappear() {}

 protected:
  ~KMVMoreGameDelegate() = default;
};

// The host's page of other games, and the pictures it keeps for the button that leads there.
class KMVMoreGameManager final : public Service<KMVMoreGameManager> {
 public:
  // Asks the host to set its more-games module up and fetch the pictures.
  void refresh();
  void show(MoreGameAnimationType type, const std::map<std::string, std::string>* extras = nullptr);

  // Local files; empty while the host has none.
  std::vector<std::string> getIconsPath();
  std::string getDefaultAppIconPath();
  std::string getFirstAppIconPath();
  std::string getSmallButtonImagePath();
  std::string getButtonImagePath();

  // Both hear of new pictures, the callback first.
  KMVMoreGameDelegate* delegate = nullptr;
  std::function<void()> downloadImagesFinished;
};

}  // namespace game
