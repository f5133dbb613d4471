/*
 * Builds a loading screen from a numbered picture and endless particles, on top of the ad handling
 * inherited from LoadingLayerBase. A picture or particle system that cannot be created is left
 * out, and the layer still counts as initialised.
 */
#include "Classes/ui/flow/LoadingLayer.h"

#include "Classes/bridge/PWAudioUtil.h"
#include "Classes/ui/PWVisibleRect.h"
#include "engine/core/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

constexpr int kPictureZ = 15, kSparklesZ = 25;
constexpr Vec2 kSparklesPosition{320, 0};

}  // namespace

LoadingLayer* LoadingLayer::createWithName(int picture) {
  return createWith<LoadingLayer>([=](LoadingLayer& layer) { return layer.initWithName(picture); });
}

bool LoadingLayer::initWithName(int picture) {
  if (!init()) return false;
  if (Sprite* sprite = Sprite::create(format("content/loading/loading%d.jpg", picture))) {
    PWVisibleRect::setPosition(sprite, PWVisibleRect::getDesignCenter());
    addChild(sprite, kPictureZ);
  }
  if (ParticleSystem* sparkles = ParticleSystem::create("particle/loading.plist")) {
    sparkles->setDuration(ParticleSystem::kEndless);
    PWVisibleRect::setPosition(sparkles, kSparklesPosition);
    addChild(sparkles, kSparklesZ);
  }
  return true;
}

void LoadingLayer::onEnter() {
  LoadingLayerBase::onEnter();
  // Stopping comes first, since it would cut off the magic sound too if it ran afterwards.
  PWAudioUtil::getInstance()->stopAllEffect();
  PWAudioUtil::getInstance()->playEffect("sound/ui/magic.mp3");
}

}  // namespace game
