#include "Classes/ui/flow/LoadingScene.h"

#include "Classes/ui/flow/SceneManager.h"
#include "engine/render/TextureCache.h"

namespace game {

bool LoadingScene::init() {
  SceneManager::getInstance()->loadingComplete();
  return true;
}

void LoadingScene::onEnterTransitionDidFinish() {
  Scene::onEnterTransitionDidFinish();
  // The scene that has just left lets go of its pictures only when this frame ends.
  timers().once("purge", 0, [] { textures().purgeUnused(); });
}

void LoadingScene::addLoadingLayer(Node* layer) {
  if (layer && !layer->getParent()) addChild(layer);
}

void LoadingScene::loadRes(const std::string& path) {
  if (requested_++ == 0) SceneManager::getInstance()->resLoading();
  textures().loadAsync(path, whileAlive(this, [this](Texture* texture) { loadCallback(texture); }));
}

void LoadingScene::loadCallback(Texture*) {
  if (++loaded_ >= requested_) SceneManager::getInstance()->loadingComplete();
}

}  // namespace game
