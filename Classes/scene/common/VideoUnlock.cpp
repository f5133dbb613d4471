/*
 * Decides what is locked and carries a locked thing through an ad to its reward. showRewardAds
 * notes the reward id and the callback and starts the video; its outcome comes back as an event to
 * adsCallback. A good outcome goes straight to afterRewardAds, while a video that could not be
 * shown leads to an interstitial, whose collapse ends in the same place. A pendingId_ that is not
 * empty means that a reward is still owed, and both ways check it first.
 */
#include "Classes/scene/common/VideoUnlock.h"

#include "Classes/bridge/Analytics.h"
#include "Classes/bridge/KMVIAPManager.h"
#include "Classes/bridge/KMVInternalLibManager.h"
#include "Classes/bridge/RewardManager.h"
#include "Classes/depends/component/gridview/GridView.h"
#include "Classes/depends/component/runtimetool/tool_core/Tool.h"
#include "Classes/scene/common/Props.h"
#include "Classes/scene/common/Sounds.h"
#include "Classes/ui/flow/LoadingLayerBase.h"
#include "Classes/util/Callback.h"
#include "engine/action/Actions.h"

namespace game {
namespace {

// The presenter empties every ad hook right after its event, so ours has to be set a little later.
constexpr float kFallbackDelay = 0.1f;
constexpr float kCelebrationSeconds = 1.5f;
constexpr int kCelebrationZ = 50;
constexpr int kBadgeZ = 100;

void alert(const char* message) { KMVInternalLibManager::getInstance()->popAlertDialog(message); }

void alertFailure() { alert("Sorry, the video is fail to play. Please try again later."); }

}  // namespace

bool adsAreOn() { return KMVIAPManager::getInstance()->isShowAds(); }

// A type of its own, by which the destructor recognises the hook.
struct VideoUnlock::FallbackHook {
  VideoUnlock* unlock;
  void operator()(ADS_TYPE type) const { unlock->adsCollapsedCallBack(type); }
};

VideoUnlock::VideoUnlock(Node& scene)
    : scene_(scene),
      rewardListener(listenToEvent(RewardAdsInfo::kEvent, [this](const Event& event) { adsCallback(event); })) {}

// The hook holds a bare pointer to this object, so it must not outlive it. target gives null for a
// hook of another type, and the comparison spares one set by another VideoUnlock.
VideoUnlock::~VideoUnlock() {
  auto& hook = AdsManager::getInstance()->onAdsCollapsed;
  if (const auto* fallback = hook.target<FallbackHook>(); fallback && fallback->unlock == this) hook = nullptr;
}

bool VideoUnlock::isItemLocked(const std::string& category, long index) {
  return adsAreOn() && !RewardManager::getInstance()->isRewarded(category, index);
}

bool VideoUnlock::isToolLocked(const std::string& tag) {
  // Tools tagged "tag" or "tools" are never locked, whatever has been rewarded.
  return adsAreOn() && tag != "tag" && tag != "tools" && !RewardManager::getInstance()->isPackageRewarded(tag);
}

// Null when the particle file is bad.
Node* VideoUnlock::createCelebration(const Node& item) {
  ParticleSystem* stars = createParticle("particle/signature.plist", kCelebrationSeconds);
  if (!stars) return nullptr;
  stars->setPosition(item.getContentSize().center());
  stars->setZOrder(kCelebrationZ);  // above a tool's own pictures
  return stars;
}

void VideoUnlock::showRewardAds(const std::string& rewardId, std::function<void()> onGranted) {
  // A touch that a scene change cuts short can end as a tap.
  if (SceneManager::getInstance()->isBetweenScenes()) return;
  // Both early returns come before anything is stored, so a refused call leaves the pending id and
  // callback as they were.
  if (!KMVInternalLibManager::getInstance()->checkNetworkAvailable())
    return alert("Sorry, the network connection failed.Please check your network settings.");
  // These are set before the ad starts, because adsCallback ignores outcomes while pendingId_ is
  // empty.
  pendingId_ = rewardId;
  onGranted_ = std::move(onGranted);
  RewardManager::getInstance()->setRewardId(rewardId);
  LoadingLayerBase::_adInstance->showAd(ADS_TYPE_REWARDED);
}

bool VideoUnlock::admitItem(GridView* grid, const std::string& rewardCategory, long rewardIndex) {
  if (!isItemLocked(rewardCategory, rewardIndex)) return true;
  // The refresh may do away with the item's node, so the node is held weakly and tested only
  // afterwards.
  const auto celebrate = [grid, rewardItemNode = WeakPtr<Node>(grid->getItemNode(rewardIndex))] {
    grid->refresh();
    if (rewardItemNode) rewardItemNode->addChild(createCelebration(*rewardItemNode));
  };
  // The id is the category followed by the index: "hair" and 3 give "hair3".
  showRewardAds(rewardCategory + std::to_string(rewardIndex), whileAlive(grid, celebrate));
  return false;
}

void VideoUnlock::badgeTool(Tool* tool, int badgeTag) {
  if (!isToolLocked(tool->getToolTag())) return;
  Sprite* badge = Sprite::create("content/public/public_btn_free.png");
  if (!badge) return;
  badge->setPosition(tool->getContentSize().center());
  tool->addChild(badge, kBadgeZ, badgeTag);
}

// The answer has the opposite sense to admitItem's: true means that the tool is locked and must
// not be used yet.
bool VideoUnlock::unlockTool(Tool* tool, int badgeTag) {
  const std::string rewardToolTag = tool->getToolTag();
  if (!isToolLocked(rewardToolTag)) return false;
  const auto celebrate = [tool, badgeTag] {
    tool->removeChildByTag(badgeTag);
    tool->addSlefChild(createCelebration(*tool), true);
  };
  showRewardAds(rewardToolTag, whileAlive(tool, celebrate));
  return true;
}

void VideoUnlock::adsCallback(const Event& event) {
  using enum SceneManager::RewardCode;
  // Each VideoUnlock listens to the same event, so one that has no reward pending stays out of it.
  const auto* info = event.payload<const RewardAdsInfo>();
  if (!info || pendingId_.empty()) return;
  if (info->rewardCode == SHOW_FAILED)
    scene_.runAction(act::after(kFallbackDelay, [this] { showInterstitialInstead(); }));
  if (info->rewardCode == SUCCESS || info->rewardCode == CLOSED_TIMEOUT)
    info->isFailed ? alertFailure() : afterRewardAds();
  // This runs for every reward code, so after SHOW_FAILED it comes before the interstitial has
  // even been tried.
  callIfSet(onResult);
}

void VideoUnlock::showInterstitialInstead() {
  // A scene change that began meanwhile needs the hooks for its own ad.
  if (SceneManager::getInstance()->isBetweenScenes()) return;
  AdsManager& ads = *AdsManager::getInstance();
  // The hook is in place before the ad starts, so that its collapse cannot be missed. If no ad
  // starts, it is taken out again.
  ads.onAdsCollapsed = FallbackHook{this};
  if (ads.showAds(ADS_TYPE_INTERSTITIAL)) return;
  ads.onAdsCollapsed = nullptr;
  alertFailure();
}

void VideoUnlock::adsCollapsedCallBack(ADS_TYPE type) {
  if (type == ADS_TYPE_INTERSTITIAL && !pendingId_.empty()) afterRewardAds();
}

void VideoUnlock::afterRewardAds() {
  Analytics::getInstance()->sendEvent("RewaredAds", "Play Successful.");
  // The id is emptied as it is handed over, so a later event cannot grant the same reward twice.
  // The callback is likewise moved out before it runs, and may therefore start another video.
  RewardManager::getInstance()->rewardById(std::exchange(pendingId_, ""));
  callIfSet(std::exchange(onGranted_, nullptr));
  playSound("sound/got.mp3");
}

}  // namespace game
