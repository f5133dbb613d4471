// `sprites` is a swarm of one small picture. `scene` is more like a screen of the game: a few large translucent layers
// and some small pictures, all different.
#include <cmath>
#include <glm/trigonometric.hpp>
#include <vector>

#include "bench/Bench.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

constexpr int kSwarmSprites = 2000, kSceneLayers = 6, kSceneSprites = 40;
constexpr Size kSmall{64, 64}, kLarge{500, 600};
// Seed 0 is the background's, layers take 1 to 6 and small sprites 7 to 46, so no two pictures in
// the layered scene share a seed.
constexpr int kFirstLayerSeed = 1, kFirstSpriteSeed = kFirstLayerSeed + kSceneLayers;

Sprite* addSprite(Scene* scene, Texture* texture) {
  Sprite* sprite = Sprite::create(texture);
  scene->addChild(sprite);
  return sprite;
}

Scene* sceneWithBackground() {
  Scene* scene = Scene::create();
  addSprite(scene, gradientTexture(Bench::kScreen, 0, Edge::Opaque))->setPosition(Bench::kScreen.center());
  return scene;
}

// Each sprite spins along a path of its own that covers the screen.
void swirl(const std::vector<Sprite*>& sprites, int frame) {
  // Taking off half a sprite leaves a reach of 288 by 448, so centres stay within 32..608 and
  // 32..928 and an unturned sprite does not cross the screen's edge.
  const Vec2 reach = Bench::kScreen.center() - kSmall.center();
  for (int i = 0; i < std::ssize(sprites); ++i) {
    // Position depends only on the index and the frame number, so every run draws the same motion.
    const Vec2 swing(std::sin(i * 1.7 + frame * 0.02), -std::sin(i * 2.3 + frame * 0.013));
    sprites[i]->setPosition(Bench::kScreen.center() + reach * swing);
    // The angle is worked out in radians: neighbours differ by one, and each frame adds 0.03,
    // about 1.7 degrees.
    sprites[i]->setRotation(glm::degrees(i + frame * 0.03));
  }
}

// Layers swing between x 260 and 380, their heights stepping from 630 down to 330. Centred there,
// a 500 by 600 layer covers at most 10..630 across and 30..930 upwards, so it stays wholly on
// screen.
void sway(const std::vector<Sprite*>& layers, int frame) {
  for (int i = 0; i < std::ssize(layers); ++i)
    layers[i]->setPosition(Vec2(320 + 60 * std::sin(i + frame * 0.02), 630 - 60 * i));
}

void measureSwarm(Bench& bench) {
  Scene* scene = sceneWithBackground();
  // All 2000 sprites share this one texture, unlike those of measureLayers().
  const RefPtr<Texture> picture = gradientTexture(kSmall, kFirstSpriteSeed, Edge::Soft);
  std::vector<Sprite*> sprites;
  for (int i = 0; i < kSwarmSprites; ++i) sprites.push_back(addSprite(scene, picture));
  bench.measureScene("sprites", scene, [&](int frame) { swirl(sprites, frame); });
}

void measureLayers(Bench& bench) {
  Scene* scene = sceneWithBackground();
  std::vector<Sprite*> layers, sprites;
  for (int i = 0; i < kSceneLayers; ++i)
    layers.push_back(addSprite(scene, gradientTexture(kLarge, kFirstLayerSeed + i, Edge::Soft)));
  for (int i = 0; i < kSceneSprites; ++i)
    sprites.push_back(addSprite(scene, gradientTexture(kSmall, kFirstSpriteSeed + i, Edge::Soft)));
  // The vectors are captured by reference, which holds because measureScene() runs all its frames
  // before it returns.
  bench.measureScene("scene", scene, [&](int frame) {
    sway(layers, frame);
    swirl(sprites, frame);
  });
}

}  // namespace

void measureSprites(Bench& bench) {
  // The first scene is finished and the director shut down before the second is built.
  measureSwarm(bench);
  measureLayers(bench);
}

}  // namespace game
