#pragma once

#include "Classes/util/Prelude.h"
#include "engine/scene/Scene.h"

namespace game {

// The first scene: it shows the studio's logo for a while and then leads home.
class DefaultScene : public Layer {
 public:
  static Scene* scene() { return Scene::createAround(create()); }
  static DefaultScene* create() { return createObject<DefaultScene>(); }
  ~DefaultScene() override;
  bool init() override;

  // Plays a sheet of frames once, then step `next` of the logo's flourish: 0 and 1 are its two sheets, 2 the logo.
  void playAnim(int rows, int columns, int frames, Vec2 position, const std::string& file, int next, float delay);

 private:
  void continueFlourish(int step);
  void showLogo();
};

// Leads home as soon as it is on stage.
class EmptyScene : public Layer {
 public:
  static Scene* createScene() { return Scene::createAround(createObject<EmptyScene>()); }
  void onEnter() override;
};

}  // namespace game
