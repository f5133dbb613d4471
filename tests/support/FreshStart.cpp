// Every test of the game begins as in a process of its own, whichever tests ran before it in this one.
#include <gtest/gtest.h>

#include "Classes/bridge/AdsManager.h"
#include "Classes/bridge/BannerVisibiltyService.h"
#include "Classes/bridge/KMVMoreGameManager.h"
#include "Classes/bridge/PWAudioUtil.h"
#include "Classes/bridge/RewardManager.h"
#include "Classes/bridge/RuntimePermissionManager.h"
#include "Classes/bridge/ads/KMVNativeAds.h"
#include "Classes/bridge/wire/AdBridges.h"
#include "Classes/bridge/wire/AnalyticsJNI.h"
#include "Classes/bridge/wire/MoreGamesJNI.h"
#include "Classes/bridge/wire/NewBlastJNI.h"
#include "Classes/bridge/wire/RuntimePermissionJNI.h"
#include "Classes/bridge/wire/SystemFunctionJNI.h"
#include "Classes/component/depends/GameHelper.h"
#include "Classes/component/depends/UtilSet.h"
#include "Classes/component/helper/GXHelper.h"
#include "Classes/component/helper/OssixUtils.h"
#include "Classes/depends/component/internal/android/systemfunction/SystemFunctionManager.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/ui/KeypadDispatchCenter.h"
#include "Classes/ui/flow/GameData.h"
#include "Classes/ui/flow/LoadingLayerBase.h"
#include "Classes/ui/flow/SceneManager.h"

namespace game {
namespace {

template <class... Services>
void endServices() {
  (Services::destroy(), ...);
}

// The game keeps these for the life of its process. The next test's harness then frees the pictures that they held.
void startAfresh() {
  GameData::getInstance()->clearAllData();
  ToolManager::getInstance()->clear(true);
  ToolManager::getInstance()->clearToolfnCall();
  LoadingLayerBase::_adInstance = nullptr;
  OssixUtils::clearDisplayTexs();
  // The ad manager is its facades' delegate, so they go together. The bridges let go of the last test's host objects.
  endServices<AdsManager, BannerAds, InterstitialAds, RewardedAds, KMVNativeAds, KMVMoreGameManager,
              RuntimePermissionManager, RuntimePermission>();
  endServices<BannerAdsJNI, InterstitialAdsJNI, RewardedAdsJNI, NativeBannerAdsJNI, AnalyticsJNI, SystemFunctionJNI,
              RuntimePermissionJNI, MoreGamesJNI, NewBlastJNI, SystemFunctionManager>();
  endServices<SceneManager, KeypadDispatchCenter, GameHelper, UtilSet, GXHelper, RewardManager, PWAudioUtil,
              BannerVisibiltyService>();
}

class FreshStart : public ::testing::EmptyTestEventListener {
  // Before the test's fixture is made.
  void OnTestStart(const ::testing::TestInfo&) override { startAfresh(); }
};

[[maybe_unused]] const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  return true;
}();

}  // namespace
}  // namespace game
