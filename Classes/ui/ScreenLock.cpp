#include "Classes/ui/ScreenLock.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace game {

void ScreenLock::lock(const Kind& kind) {
  Scene* scene = director().getRunningScene();
  if (!scene || (!kind.stacks && scene->getChildByTag(kind.tag))) return;

  auto* layer = createObject<ScreenLock>();
  layer->setTouchPrecedence(kind.touchPrecedence);
  TouchListener* listener = layer->addTouchListener();
  listener->swallows = true;
  listener->onBegan = [](const Touch&) { return true; };
  scene->addChild(layer, kind.zOrder, kind.tag);
}

void ScreenLock::unlock(const Kind& kind) {
  if (Scene* scene = director().getRunningScene()) scene->removeChildByTag(kind.tag);
}

int ScreenLock::count() {
  const Scene* scene = director().getRunningScene();
  const auto isLock = [](Node* child) { return dynamic_cast<ScreenLock*>(child) != nullptr; };
  return scene ? static_cast<int>(std::ranges::count_if(scene->getChildren(), isLock)) : 0;
}

}  // namespace game
