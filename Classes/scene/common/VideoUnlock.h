#pragma once

#include "Classes/bridge/AdsManager.h"
#include "Classes/util/Prelude.h"
#include "engine/core/Events.h"
#include "engine/scene/Node.h"

namespace game {

class GridView;
class Tool;

// Nothing is locked while they are off.
bool adsAreOn();

// Everything between the touch on a locked thing and its unlocking: the network check, the rewarded video, the
// interstitial that stands in when there is no video, the alerts and the celebration. A scene keeps one as a member.
class VideoUnlock {
 public:
  explicit VideoUnlock(Node& scene);
  VideoUnlock(const VideoUnlock&) = delete;
  VideoUnlock& operator=(const VideoUnlock&) = delete;
  ~VideoUnlock();

  // Items count from 1.
  static bool isItemLocked(const std::string& category, long index);
  static bool isToolLocked(const std::string& tag);
  // A burst of stars, placed for the middle of `item` but not yet added to it.
  static Node* createCelebration(const Node& item);

  // Starts the video for a reward id. `onGranted` runs once the reward is stored, usually while the scene is covered.
  void showRewardAds(const std::string& rewardId, std::function<void()> onGranted);
  // Whether the grid's item may be used now. If not, its video starts, and the grant refreshes the grid.
  bool admitItem(GridView* grid, const std::string& category, long index);
  // Puts the video badge, under this node tag, on a tool that is locked.
  static void badgeTool(Tool* tool, int badgeTag);
  // Starts the video for a tool that is locked, and answers whether it is. The grant takes the badge off.
  bool unlockTool(Tool* tool, int badgeTag);

  // Hears of every outcome of a video, good or bad.
  std::function<void()> onResult;

 private:
  struct FallbackHook;

  void adsCallback(const Event& event);
  void showInterstitialInstead();
  void adsCollapsedCallBack(ADS_TYPE type);
  void afterRewardAds();

  Node& scene_;
  Subscription rewardListener;
  std::string pendingId_;
  std::function<void()> onGranted_;
};

}  // namespace game
