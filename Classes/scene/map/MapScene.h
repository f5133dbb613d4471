#pragma once

#include "Classes/scene/common/Activity.h"
#include "Classes/ui/TouchLayer.h"
#include "engine/ui/ScrollView.h"

namespace game {

// The pool party as one wide picture. Each of the guests on it is the door to an activity.
class MapScene : public Activity<JTLayer> {
 public:
  static Scene* createScene() { return Scene::createAround(create()); }
  static MapScene* create() { return createObject<MapScene>(); }
  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  bool onBackKeyDown() override;

 private:
  std::string music() const override { return "sound/bg/bgm_home.mp3"; }
  void onFirstEnter() override;

  void initScrollView();
  void initElements();
  void initAnimation();
  void addPicture(const std::string& path, Vec2 position, Vec2 anchor, int zOrder = 0);
  void touchLayerCall(TouchLayer* area, TouchLayer::TouchEventType type);
  void followGuest(TouchLayer* area);

  RefPtr<ScrollView> scrollView_;
  RefPtr<Node> container_;
  std::optional<float> offsetAtTouch_;  // empty once the touch has scrolled too far to be a tap
};

}  // namespace game
