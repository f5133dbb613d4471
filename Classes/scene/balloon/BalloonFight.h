#pragma once

#include <functional>

#include "Classes/scene/balloon/FightModels.h"
#include "engine/scene/ProgressBar.h"

namespace game {

// The second step of the balloon game: after a count-down, each tap on the upper screen throws one of twenty balloons.
class BalloonFight {
 public:
  static constexpr int kBalloonCount = 20;

  // Hides the models in the scene that owns this step. `onFinished` is called when no balloon is left.
  BalloonFight(JTLayer& scene, ProgressBar& progressBar, std::function<void()> onFinished);

  // Starts the count-down.
  void initWaterWar();

 private:
  void advanceCountDown(Sprite& sign);
  void startFight();
  void showWaterBall();
  bool touchBegan(const Touch& touch);
  void onBalloonLanded();
  void nextBalloonAfterThrow();

  JTLayer& scene_;
  ProgressBar& progressBar;
  std::function<void()> onFinished_;
  FightModels models_;
  RefPtr<Sprite> waterBall;
  int countDownIndex = 1;
  int ballCount = kBalloonCount;
  bool ballFlying = false;
};

}  // namespace game
