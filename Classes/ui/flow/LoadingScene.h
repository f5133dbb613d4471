#pragma once

#include "Classes/util/Prelude.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace game {

// What is on screen between two scenes, or over one while an ad plays. SceneManager decides when it leaves.
class LoadingScene : public Scene {
 public:
  static LoadingScene* create() { return createObject<LoadingScene>(); }
  bool init() override;
  void onEnterTransitionDidFinish() override;

  // A layer that already has a parent stays there.
  void addLoadingLayer(Node* layer);
  // Keeps the scene up until this picture too has been loaded in the background.
  void loadRes(const std::string& path);

 private:
  void loadCallback(Texture* texture);

  int requested_ = 0, loaded_ = 0;
};

}  // namespace game
