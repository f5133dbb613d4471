/*
 * Small builders for sprites, particles and looping actions. addSprite() converts design
 * coordinates through designPoint(), while the other builders use positions as given, in the
 * parent's space. A picture that fails to load becomes a blank sprite, but a particle file that
 * fails gives null.
 */
#include "Classes/scene/common/Props.h"

#include "Classes/ui/PWVisibleRect.h"

namespace game {

Vec2 designPoint(Vec2 point) { return PWVisibleRect::getPosition(point.x, point.y); }

Sprite* addPicture(Node* parent, const std::string& picture, Vec2 position, int zOrder) {
  Sprite* sprite = orBlank(Sprite::create(picture));
  sprite->setPosition(position);
  parent->addChild(sprite, zOrder);
  return sprite;
}

Sprite* addSprite(Node* parent, const std::string& picture, Vec2 point, int zOrder) {
  return addPicture(parent, picture, designPoint(point), zOrder);
}

Sprite* addPointingHand(Node* parent, Vec2 position, int zOrder) {
  Sprite* hand = addPicture(parent, "content/public/hand.png", position, zOrder);
  // The position marks a point near the picture's top left corner, not its centre.
  hand->setAnchor({0.05f, 0.96f});
  hand->setName("tip");
  return hand;
}

// `from` is applied only at the end of a round, so the caller must place the node there before the
// first one.
Action showTheWay(Vec2 from, Vec2 to, float secondsThere, float secondsHidden) {
  constexpr float kWaySeconds = 1;
  return act::forever(act::sequence({act::show(), act::moveTo(kWaySeconds, to), act::delay(secondsThere), act::hide(),
                                     act::place(from), act::delay(secondsHidden)}));
}

ParticleSystem* createParticle(const std::string& path, std::optional<float> seconds) {
  ParticleSystem* emitter = ParticleSystem::create(path);
  if (!emitter) return nullptr;
  // Without `seconds`, the duration from the particle file stands.
  if (seconds) emitter->setDuration(*seconds);
  emitter->setRemovesWhenFinished(true);
  return emitter;
}

ParticleSystem* addParticle(Node* parent, const std::string& path, Vec2 position, int zOrder,
                            std::optional<float> seconds) {
  ParticleSystem* emitter = createParticle(path, seconds);
  if (!emitter) return nullptr;
  emitter->setPosition(position);
  parent->addChild(emitter, zOrder);
  return emitter;
}

// The first round starts from the node's current scale; later ones start from `restScale`.
Action pulse(float scale, float secondsThere, float secondsBack, float restScale) {
  return act::forever(act::sequence({act::scaleTo(secondsThere, scale), act::scaleTo(secondsBack, restScale)}));
}

// Numbers start at 1: the prefix "a_" with a count of 2 gives "a_1.png" and "a_2.png". A count of
// 0 gives an empty list.
std::vector<std::string> numberedFrames(const std::string& prefix, int count) {
  std::vector<std::string> paths;
  for (int number = 1; number <= count; ++number) paths.push_back(prefix + std::to_string(number) + ".png");
  return paths;
}

}  // namespace game
