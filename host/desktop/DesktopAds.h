#pragma once

namespace game {

// Registers the desktop's three kinds of ad. The rewarded video is a built-in clip that always pays. The banner and
// the interstitial appear only with `demoAds`, to show a publisher where they would be.
void registerDesktopAds(bool demoAds);

}  // namespace game
