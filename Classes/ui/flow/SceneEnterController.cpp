/*
 * Starts a scene change by putting up a loading scene and leaving SceneManager a factory for the
 * destination. Factories must be registered through setFactory beforehand; an enter method turns
 * one into a fade with fadeTo and hands it to transitionScene, which shows the loading screen.
 * SceneManager calls the factory when the loading scene leaves. The enter methods differ in
 * destination, loading picture and whether an interstitial is asked for.
 */
#include "Classes/ui/flow/SceneEnterController.h"

#include "Classes/bridge/Analytics.h"
#include "Classes/ui/PopDialog.h"
#include "Classes/ui/flow/LoadingLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

using enum Destination;

// The loading pictures, by what they show.
enum LoadingPicture { kSewing = 1, kDressing, kSpa, kBalloons, kMakeUp, kParty };
constexpr bool kWithAds = true, kWithoutAds = false;

}  // namespace

void SceneEnterController::setFactory(Destination destination, SceneManager::SceneFactory factory) {
  factories_[destination] = std::move(factory);
}

SceneManager::SceneFactory SceneEnterController::fadeTo(Destination destination) {
  // The stored factory is copied when fadeTo is called, so one set later does not reach a change
  // already under way.
  return [factory = factories_[destination]] {
    Scene* scene = factory ? factory() : nullptr;
    if (!scene) logError("The next scene cannot be built, so the game ends.");
    return FadeTransition::create(SceneManager::kFadeSeconds, scene);
  };
}

void SceneEnterController::transitionScene(SceneManager::SceneFactory factory, int loadingIndex, bool withAds) {
  PopDialog::clearDialog();
  SceneManager& manager = *SceneManager::getInstance();
  LoadingLayer* layer = LoadingLayer::createWithName(loadingIndex);
  manager.setNextScene(std::move(factory));
  manager.replaceLoaing(FadeTransition::create(SceneManager::kFadeSeconds, manager.getLoadingScene(layer)));
  // replaceLoaing resets the ad flags, so the ad is asked for after it. By then the layer has the
  // loading scene as its parent, so showAd pushes no second one, and the interstitial waits until
  // the fade has finished. Without an ad request, the layer reports the ad as closed when it
  // arrives.
  if (withAds) layer->showAd(ADS_TYPE_INTERSTITIAL);
}

// kParty is 6, so the screen shows content/loading/loading6.jpg.
void SceneEnterController::enterHomeScene() { transitionScene(fadeTo(Home), kParty, kWithoutAds); }

void SceneEnterController::enterHomeSceneWithCrossPromo() {
  transitionSceneWithCrossPromoAds(fadeTo(Home), kParty, kWithAds);
}

void SceneEnterController::enterMapScene() { transitionScene(fadeTo(Map), kParty, kWithoutAds); }

void SceneEnterController::enterMapSceneWithAds() { transitionScene(fadeTo(Map), kParty, kWithAds); }

void SceneEnterController::dialogEnterHomeScene(Node* from) {
  const auto goHome = [this] { transitionScene(fadeTo(Home), kParty, kWithAds); };
  PopDialog::showInNode(director().getRunningScene(), "title", goHome, from, nullptr, "popup.csb");
}

void SceneEnterController::dialogEnterMapScene(Node* from) {
  const auto goToMap = [this] { enterMapScene(); };
  PopDialog::showInNode(director().getRunningScene(),
                        "Are you sure you want to choose another character? Your current progress will be lost.",
                        goToMap, from, nullptr, "");
}

void SceneEnterController::enterActivity(Destination destination, int loadingIndex, const char* screenTag) {
  transitionScene(fadeTo(destination), loadingIndex, kWithAds);
  // Sent as the change starts, before the destination has been built.
  Analytics::getInstance()->sendScreenEvent(screenTag);
}

void SceneEnterController::enterBikiniDesignScene() {
  enterActivity(Workshop, kSewing, "vekko2.0_noncore_bikinidesign");
}

void SceneEnterController::enterSpaScene() { enterActivity(BackSpa, kSpa, "vekko2.0_noncore_spa_back"); }

void SceneEnterController::enterMakeupScene() { enterActivity(MakeUp, kMakeUp, "vekko2.0_noncore_spa&makeup"); }

void SceneEnterController::enterDressScene() { enterActivity(DressUp, kDressing, "vekko2.0_core_dressup"); }

void SceneEnterController::enterPhotoScene() { enterActivity(Photo, kParty, "vekko2.0_core_photo"); }

void SceneEnterController::enterMini1Scene() { enterActivity(Pool, kParty, "vekko2.0_minigame_cleanpool"); }

void SceneEnterController::enterMini2Scene() {
  enterActivity(Balloons, kBalloons, "vekko2.0_minigame_waterballoonfight");
}

}  // namespace game
