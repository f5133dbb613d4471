/*
 * Declares the screen where a model is picked by touch: init builds the figures and their touch
 * areas, and touchLayerCall leads on to highlight, to a rewarded video or to choose.
 */
#pragma once

#include "Classes/scene/common/Activity.h"
#include "Classes/scene/common/VideoUnlock.h"
#include "Classes/ui/TouchLayer.h"
#include "engine/rig/Skeleton.h"

namespace game {

// The four models. A first tap has one introduce herself, a second chooses her.
class HomeScene : public Activity<StudioLayer> {
 public:
  static Scene* createScene() { return Scene::createAround(create()); }
  static HomeScene* create() { return createObject<HomeScene>(); }
  bool init() override;
  void onExit() override;
  bool onBackKeyDown() override;

 private:
  std::string music() const override { return "sound/bg/bgm_home.mp3"; }
  void onFirstEnter() override;

  bool addModel();
  void addMoreGamesButton();
  void initUI();
  void initLock();
  void clickedMoreGameButton();

  void touchLayerCall(TouchLayer* area, TouchLayer::TouchEventType type);
  void highlight(int model);
  void choose(int model);

  // addModel fills both lists in step, so index number - 1 in either belongs to the model of that
  // number.
  std::vector<RefPtr<Skeleton>> models_;
  std::vector<RefPtr<TouchLayer>> pickAreas_;
  VideoUnlock unlock_{*this};
};

}  // namespace game
