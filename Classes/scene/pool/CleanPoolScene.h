#pragma once

#include <optional>

#include "Classes/scene/common/Activity.h"
#include "Classes/scene/pool/PoolCleaning.h"
#include "Classes/scene/pool/PoolDecorating.h"
#include "engine/scene/Scene.h"

namespace game {

// The pool is cleaned and decorated; then two friends enjoy it, and the party moves on to the balloon fight.
class CleanPoolScene : public Activity<StudioLayer> {
 public:
  static Scene* createScene() { return Scene::createAround(create()); }
  static CleanPoolScene* create() { return createObject<CleanPoolScene>(); }
  bool init() override;

  void onEnter() override;
  void onExit() override;
  bool onBackKeyDown() override;

 private:
  std::string music() const override { return "sound/bg/bgm_clean.mp3"; }
  void onFirstEnter() override { playSound("sound/model/cleanpool/cleanpool_start.mp3"); }
  void onCheckBoxClick(CheckBox* sender, CheckBox::EventType type) override;
  void playModelAnimation();

  std::optional<PoolCleaning> cleaning_;
  std::optional<PoolDecorating> decorating_;
};

}  // namespace game
