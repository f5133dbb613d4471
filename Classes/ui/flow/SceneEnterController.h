#pragma once

#include <map>

#include "Classes/ui/flow/SceneManager.h"
#include "Classes/util/SingleTon.h"

namespace game {

enum class Destination { Home, Map, Workshop, BackSpa, MakeUp, DressUp, Photo, Pool, Balloons };

// The one place where scene changes start. Each leads through a loading screen, and its destination is built only when
// that leaves.
class SceneEnterController final : public SingleTon<SceneEnterController> {
 public:
  // Scenes call this controller, so it cannot know them: the application introduces them at launch.
  void setFactory(Destination destination, SceneManager::SceneFactory factory);

  void enterHomeScene();
  void enterHomeSceneWithCrossPromo();
  void enterMapScene();
  void enterMapSceneWithAds();
  // These ask first, in a dialog that flies out of `from` or, without it, the screen's centre.
  void dialogEnterHomeScene(Node* from);
  void dialogEnterMapScene(Node* from);

  void enterBikiniDesignScene();
  void enterSpaScene();
  void enterMakeupScene();
  void enterDressScene();
  void enterPhotoScene();
  void enterMini1Scene();
  void enterMini2Scene();
  // This game has no bath.
  void enterBathScene() {}

  void transitionScene(SceneManager::SceneFactory factory, int loadingIndex, bool withAds);
  void transitionSceneWithCrossPromoAds(SceneManager::SceneFactory factory, int loadingIndex, bool withAds) {
    transitionScene(std::move(factory), loadingIndex, withAds);
  }

 private:
  SceneManager::SceneFactory fadeTo(Destination destination);
  void enterActivity(Destination destination, int loadingIndex, const char* screenTag);

  std::map<Destination, SceneManager::SceneFactory> factories_;
};

// One of the controller's operations, such as &SceneEnterController::enterMapScene.
using SceneEntry = void (SceneEnterController::*)();

inline void goTo(SceneEntry entry) { (SceneEnterController::getInstance()->*entry)(); }

}  // namespace game
