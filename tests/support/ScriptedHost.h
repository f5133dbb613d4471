#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/bridge/wire/HostObject.h"
#include "Classes/util/Prelude.h"
#include "engine/core/Timers.h"

namespace game {

// An application layer that does as the test says and writes down what it is asked. Making one registers it with all
// ten bridges; like a real host it reports in a later frame, never inside a call.
//
//     ScriptedHost host{scratchFolder()};
//     host.video = ScriptedHost::Video::ClosesWithoutReward;
//     ...
//     EXPECT_EQ(host.alerts(), TextList{"Save Successfully!"});
class ScriptedHost {
 public:
  enum class Interstitial {
    FailsToLoad,
    NotReady,   // and nothing more is heard of it
    LoadsLate,  // not ready, but loaded after adSeconds; it then Plays
    Plays,
    StaysOpen,  // until closeAd()
  };
  enum class Video {
    Rewards,
    RewardsAfterClosing,
    RewardsAsFailed,
    ClosesWithoutReward,
    FailsToLoad,
    NotReady,
    StaysOpen,  // until closeAd(), which rewards
  };
  enum class Permission { Granted, Refused, Unanswered };

  struct Call {
    std::string method;  // such as "RewardedAds.show"
    std::vector<HostValue> arguments;
  };

  explicit ScriptedHost(std::string storageRoot = "");
  ScriptedHost(const ScriptedHost&) = delete;
  ScriptedHost& operator=(const ScriptedHost&) = delete;

  // The script. It may be changed at any time.
  Interstitial interstitial = Interstitial::FailsToLoad;
  Video video = Video::Rewards;
  float adSeconds = 1;
  Permission permission = Permission::Granted;
  bool network = true;
  std::string storageRoot;
  // Fixed results by method, for all that the above does not decide. They start as those of a phone.
  std::map<std::string, HostValue> answers;
  // Runs inside every call, for a host that is less polite than this one.
  std::function<void(const Call&)> onCall;

  bool isAdOpen() const { return closeAd_ != nullptr; }
  void closeAd();
  bool isBannerShowing() const { return bannerShowing_; }

  const std::vector<Call>& calls() const { return calls_; }
  int timesCalled(const std::string& method) const;
  // One text per call of the method: its text arguments, joined by "|".
  TextList textsOf(const std::string& method) const;
  TextList alerts() const { return textsOf("SystemFunction.popAlertDialog"); }
  TextList screens() const { return textsOf("Analytics.sendScreenEvent"); }
  TextList events() const { return textsOf("Analytics.sendEvent"); }
  TextList photos() const { return textsOf("SystemFunction.refreshDCIM"); }
  TextList mails() const { return textsOf("SystemFunction.sendEmailAndFilePic"); }
  void forgetCalls() { calls_.clear(); }

 private:
  class Object;

  HostValue answer(const Call& call);
  bool showInterstitial();
  bool showVideo();
  void openAd(std::function<void()> opened, std::function<void()> closed, bool staysOpen);
  void endVideo(Video outcome);
  void answerPermission(int requestCode);
  void later(float seconds, std::function<void()> event);

  std::vector<Call> calls_;
  bool bannerShowing_ = false;
  std::function<void()> closeAd_;
  Timers events_;
  int eventCount_ = 0;
  // The bridges keep their objects when this host is gone; through this those know to answer nothing.
  std::shared_ptr<ScriptedHost*> self_ = std::make_shared<ScriptedHost*>(this);
};

}  // namespace game
