/*
 * Builds scenes around content and fades between two of them. A fade holds both outside its child
 * list, so it passes stage calls to them itself. Its update() merely counts time; the director
 * notices the end and swaps in the new scene.
 */
#include "engine/scene/Scene.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::createAround(Node* content) {
  if (!content) return nullptr;
  Scene* scene = create();
  scene->addChild(content);
  return scene;
}

FadeTransition* FadeTransition::create(float seconds, Scene* incoming, Color color) {
  if (!incoming) return nullptr;
  auto* fade = createObject<FadeTransition>();
  fade->incoming_ = incoming;
  fade->duration_ = seconds;
  fade->setColor(color);
  fade->scheduleUpdate();
  return fade;
}

void FadeTransition::onEnter() {
  Scene::onEnter();
  // Just entered here; its finishTransition() waits until the director ends the fade.
  if (incoming_) incoming_->enter();
}

void FadeTransition::onExit() {
  Scene::onExit();
  // A fade that is cut short takes both its scenes along. Should it return, it does so without the old one.
  director().retire(std::exchange(outgoing_, nullptr));
  // The incoming scene exits but is kept, so a covered fade can enter it again.
  if (incoming_) incoming_->exit();
}

void FadeTransition::cleanup() {
  Scene::cleanup();
  director().retire(incoming_);
}

void FadeTransition::draw(Renderer& renderer, const Transform& toTarget) {
  // Testing isOver() first also avoids dividing by a zero duration.
  const float progress = isOver() ? 1 : elapsed_ / duration_;
  if (Scene* shown = progress < 0.5f ? outgoing_ : incoming_) shown->visit(renderer, toTarget);
  // Nothing at progress 0, about half at 0.25, full at 0.5 and nothing again at 1, so the scenes
  // are exchanged while the colour hides them.
  const uint8_t cover = mix(255, 0, std::abs(2 * progress - 1));
  if (cover > 0) renderer.drawRect({}, toTarget, getLocalBounds(), getColor().withAlpha(cover));
}

}  // namespace engine
