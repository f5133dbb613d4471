#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// The root of one screen.
class Scene : public Layer {
 public:
  static Scene* create() { return createObject<Scene>(); }
  // A scene whose only child is `content`; null when that is.
  static Scene* createAround(Node* content);
};

// Goes from the running scene through a plain colour to another one. While it lasts it is the running scene, both of
// its scenes are on stage, and keys and new touches are dropped.
class FadeTransition : public Scene {
 public:
  // Null when `incoming` is.
  static FadeTransition* create(float seconds, Scene* incoming, Color color = kBlack);

  Scene* getIncoming() const { return incoming_; }
  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void update(float seconds) override { elapsed_ += seconds; }

 protected:
  void draw(Renderer& renderer, const Transform& toTarget) override;

 private:
  friend class Director;
  bool isOver() const { return elapsed_ + kTimeSlack >= duration_; }

  RefPtr<Scene> outgoing_, incoming_;
  float duration_ = 0, elapsed_ = 0;
};

}  // namespace engine
