/*
 * Switches numbered particle effects on and off. playParticleSystem() looks the number up in
 * activeParticles: a running effect is taken out, otherwise createEffect() builds one and the map
 * remembers it for the next call. Most numbers are a single endless emitter, while the fountains
 * and the heart are layers holding their own emitters.
 */
#include "Classes/scene/photo/PhotoEffects.h"

#include "Classes/scene/common/Props.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace game {
namespace {

constexpr const char* particleFiles[] = {"particle/particle6.plist", "particle/particle5.plist",
                                         "particle/particle4.plist", "particle/particle3.plist",
                                         "particle/particle2.plist", "particle/particle1.plist"};
// These two have a layer of their own, just above the figures. The others stand where their files say, above all.
constexpr int kFountains = 3, kHeart = 4;
constexpr int kLayerZ = 150;

ParticleSystem* createEndlessEmitter(int number) {
  // Numbers start at 1 and the array at 0, so number 1 loads "particle6.plist" and number 6
  // "particle1.plist".
  return createParticle(particleFiles[number - 1], ParticleSystem::kEndless);
}

Node* createFountains() {
  Layer* emitterLayer = Layer::create();
  for (const float across : {0.25f, 0.5f, 0.75f}) {
    ParticleSystem* fountain = createEndlessEmitter(kFountains);
    // The three share one file, so after a failure the rest are not tried; the layer is still
    // returned.
    if (!fountain) break;
    fountain->setPosition({visibleSize().width * across, 0});
    emitterLayer->addChild(fountain);
  }
  return emitterLayer;
}

// Once round a heart that fills a square, from its tip and to the right.
Action traceHeart(float side) {
  // The corners scale with the side, but the bulges are fixed heights; a negative one bends the
  // path downwards. With a side of 540 the pen goes from (270, 0) to (540, 405), over the right
  // lobe to the notch at (270, 405), and back down the left. A round takes 3.6 seconds and ends
  // where it began, so it can repeat without a jump.
  constexpr float kFlankBulge = -120, kLobeBulge = 50;
  const auto at = [side](float x, float y) { return Vec2(x, y) * side; };
  return act::sequence({
      act::jumpTo(1, at(1, 0.75f), kFlankBulge),
      act::jumpTo(0.5f, at(0.625f, 1), kLobeBulge),
      act::moveTo(0.3f, at(0.5f, 0.75f)),
      act::moveTo(0.3f, at(0.375f, 1)),
      act::jumpTo(0.5f, at(0, 0.75f), kLobeBulge),
      act::jumpTo(1, at(0.5f, 0), kFlankBulge),
  });
}

Node* createHeart() {
  constexpr float kMargin = 50;
  const float side = visibleSize().width - 2 * kMargin;
  Layer* heartLayer = Layer::create();
  heartLayer->setContentSize({side, side});
  heartLayer->setIgnoresAnchor(false);
  heartLayer->setPosition(visibleSize().center());
  if (ParticleSystem* pen = createEndlessEmitter(kHeart)) {
    pen->setPosition({side / 2, 0});
    pen->runAction(act::forever(traceHeart(side)));
    heartLayer->addChild(pen);
  }
  return heartLayer;
}

Node* createEffect(int number) {
  // Keeps the array index in range and tells the caller that there is no such effect.
  if (number < 1 || number > std::ssize(particleFiles)) return nullptr;
  if (number == kFountains) return createFountains();
  if (number == kHeart) return createHeart();
  return createEndlessEmitter(number);
}

}  // namespace

bool PhotoEffects::playParticleSystem(Node& stage, int number) {
  const bool hasLayer = number == kFountains || number == kHeart;
  // extract() takes the entry out of the map but keeps the node alive until it has left its
  // parent.
  if (const auto active = activeParticles.extract(number)) {
    active.mapped()->removeFromParent();
    return hasLayer;
  }
  Node* effect = createEffect(number);
  if (!effect) return false;
  stage.addChild(effect, hasLayer ? kLayerZ : kTopmostZ);
  activeParticles[number] = effect;
  return true;
}

}  // namespace game
