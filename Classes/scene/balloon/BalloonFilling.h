#pragma once

#include <functional>

#include "Classes/ui/HBSprite.h"
#include "Classes/ui/JTLayer.h"
#include "engine/scene/ProgressBar.h"

namespace game {

// The first step of the balloon game: three empty balls are held to the pipe until each is a full balloon, which is
// then dragged into the box. A ball and its balloon have the same tag.
class BalloonFilling {
 public:
  static constexpr int kBallCount = 3;

  // Builds the step in the scene that owns it. `onFinished` is called when the step has cleared its things away.
  BalloonFilling(JTLayer& scene, ProgressBar& progressBar, std::function<void()> onFinished);

 private:
  void addBall(int tag, Node* fillZone);
  void touchEventCall(HBSprite* ball, HBSprite::TouchEventType type);
  void rectEventCall(HBSprite* ball, HBSprite::RectEventType type);
  bool isFilling() const { return pipeBalloon && !balloonFull; }

  void startFilling(HBSprite* ball);
  void onBalloonFilled();
  void removeHoldTip();
  void dropBall(int tag);
  void burst(int tag, Vec2 position);

  void store(HBSprite* balloon);
  void checkTool(int tag) { toolBox_->removeChildByTag(tag); }
  void onBalloonStored();

  JTLayer& scene_;
  ProgressBar& progressBar;
  std::function<void()> onFinished_;
  RefPtr<Layer> toolsLayer;
  RefPtr<Sprite> ballBox_, toolBox_;
  // The newest balloon. An older, full one may still be waiting beside it.
  RefPtr<HBSprite> pipeBalloon;
  bool balloonFull = false;
  int storedCount_ = 0;
};

}  // namespace game
