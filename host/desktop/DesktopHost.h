#pragma once

#include <string>

namespace game {

struct DesktopHostOptions {
  // Where photos go; the user's pictures folder when empty.
  std::string storageRoot;
  // Whether to show a sample banner and interstitial.
  bool demoAds = false;
};

// Stands in for a phone's application layer, without a JVM and without the network: registers objects with the
// bridges, which keep them from then on. Call it once, before the game launches.
void startDesktopHost(const DesktopHostOptions& options);

}  // namespace game
