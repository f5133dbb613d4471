#pragma once

#include "Classes/scene/common/Sounds.h"
#include "Classes/ui/flow/SceneEnterController.h"
#include "Classes/ui/flow/UIButtonLayer.h"

namespace game {

// Shows the banner while ads are on, and removes it otherwise.
void updateBanner();
// Takes no more touches, sends the HUD (if any) away and starts a scene change.
void lockAndLeave(UIButtonLayer* buttonLayer, SceneEntry entry);
// For a scene that ends by itself. A change that the player has just begun goes first: if that is only an ad, this
// one follows it.
void moveOn(Node& scene, SceneEntry entry);

// The life that home, the map and the activities share, on top of whichever JTLayer each is built on. A scene enters
// again whenever an ad has covered it, so its one-time work goes into onFirstEnter().
template <class Base>
class Activity : public Base {
 public:
  void onEnter() override {
    Base::onEnter();
    updateBanner();
    playMusic(music());
  }

  void onEnterTransitionDidFinish() override {
    Base::onEnterTransitionDidFinish();
    if (!std::exchange(firstEnter, false)) return;
    if (buttonLayer) buttonLayer->playEnterAction();
    onFirstEnter();
  }

  bool onBackKeyDown() override {
    leave(&SceneEnterController::enterMapScene);
    return true;
  }

 protected:
  // The path of the background music.
  virtual std::string music() const = 0;
  virtual void onFirstEnter() = 0;

  void addButtonLayer(int zOrder = 0) {
    buttonLayer = UIButtonLayer::create("btn_2.csb", true);
    this->addToUILayer(buttonLayer, zOrder);
  }
  // The first way out holds. A finger that is still on a finish tool ends its touch as the scene goes.
  void leave(SceneEntry entry) {
    if (!std::exchange(leaving_, true)) lockAndLeave(buttonLayer, entry);
  }

  bool hasLeft() const { return leaving_; }

  bool firstEnter = true;
  RefPtr<UIButtonLayer> buttonLayer;

 private:
  bool leaving_ = false;
};

}  // namespace game
