#pragma once

#include <optional>

#include "Classes/scene/balloon/BalloonFight.h"
#include "Classes/scene/balloon/BalloonFilling.h"
#include "Classes/scene/common/Activity.h"
#include "engine/scene/Scene.h"

namespace game {

// Three balloons are filled, twenty are thrown, and a dialog offers the photo booth or another round.
class WaterBalloonScene : public Activity<StudioLayer> {
 public:
  static Scene* createScene() { return Scene::createAround(create()); }
  static WaterBalloonScene* create() { return createObject<WaterBalloonScene>(); }
  bool init() override;

 private:
  std::string music() const override { return "sound/bg/bgm_waterballoon.mp3"; }
  void onFirstEnter() override { playSound("sound/model/waterballoon/waterballoon_start.mp3"); }
  void initTools();
  void congratulate();

  // Both steps show their progress on it.
  RefPtr<ProgressBar> progressBar;
  std::optional<BalloonFilling> filling_;
  std::optional<BalloonFight> fight_;
};

}  // namespace game
