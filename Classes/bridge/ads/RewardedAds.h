/*
 * Lets the game show a rewarded video and hear of its events, the reward among them, through
 * callbacks or a delegate.
 */
#pragma once

#include "Classes/bridge/ads/AdCallbacks.h"
#include "Classes/util/Service.h"

namespace game {

class RewardedAdsDelegate {
 public:
  virtual void onRewardedLoaded() {}
  virtual void onRewardedFailed(const std::string& /*message*/) {}
  virtual void onRewardedClicked() {}
  virtual void onRewardedExpanded() {}
  virtual void onRewarded(const std::string& /*name*/, int /*amount*/, bool /*failed*/) {}
  virtual void onRewardedCollapsed() {}

 protected:
  ~RewardedAdsDelegate() = default;
};

class RewardedAds final : public Service<RewardedAds>, public AdCallbacks {
 public:
  // False when the host has no video ready.
  bool show();

  // Declared here and not in AdCallbacks, because the other kinds of ad report no reward.
  std::function<void(const std::string& name, int amount, bool failed)> rewardedCallback;
  // Not owned; null while nobody listens.
  RewardedAdsDelegate* delegate = nullptr;
};

}  // namespace game
