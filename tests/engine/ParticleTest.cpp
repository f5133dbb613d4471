/*
 * Checks how particles move, fade, follow their emitter and end, by reading pixels after a known
 * time or by counting them. One emitter is read from a file; the others are built from a recipe
 * that the fixture prepares and each test adjusts.
 */
#include "engine/particle/ParticleSystem.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class ParticleTest : public EngineTest {
 protected:
  ParticleTest() {
    recipe_.picture = writePicture("dot.png", {8, 8}, kWhite);
    recipe_.opacities = {{1}};
  }

  ParticleRecipe recipe_;
};

TEST_F(ParticleTest, FliesAsItsFileSaysAndRemovesItself) {
  // Direction 90 points to the right. After one second a particle is at x = 100 + 200 = 300 and y
  // = 500 - 200 / 2 = 400, halfway through its life and so at half opacity. The pointer is weak,
  // so it can show that the emitter has gone.
  const WeakPtr<ParticleSystem> emitter = ParticleSystem::create(writeFile("shot.plist", R"(<plist><dict>
      <key>picture</key><string>dot.png</string> <key>burst</key><integer>2</integer>
      <key>duration</key><real>0</real> <key>additive</key><true/>
      <key>position</key><array><real>100</real><real>500</real></array>
      <key>life</key><array><real>2</real><real>2</real></array>
      <key>direction</key><array><real>90</real><real>90</real></array>
      <key>speed</key><array><real>200</real><real>200</real></array>
      <key>gravity</key><array><real>0</real><real>-200</real></array>
      <key>colours</key><array><array><real>200</real><real>100</real><real>0</real></array></array>
      <key>opacities</key><array><real>1</real><real>0</real></array></dict></plist>)"));
  emitter->setRemovesWhenFinished(true);
  stage().addChild(emitter);
  runSeconds(1);
  EXPECT_TRUE(isNear(pixelAt({300, 400}), {200, 100, 0}, 5)) << "two half-faded particles add up";
  EXPECT_TRUE(isNear(pixelAt({330, 400}), kBlack));
  // This makes 2.1 seconds in all, just over the life of both particles.
  runSeconds(1.1f);
  EXPECT_EQ(emitter.get(), nullptr);
}

TEST_F(ParticleTest, LeavesItsParticlesBehindUnlessTheyAreAttached) {
  recipe_.burst = 1;
  Node* loose = put(ParticleSystem::create(recipe_), {100, 100});
  recipe_.attached = true;
  Node* attached = put(ParticleSystem::create(recipe_), {100, 300});
  runFrames();
  loose->setPositionX(400);
  attached->setPositionX(400);
  EXPECT_TRUE(isNear(pixelAt({100, 100}), kWhite));
  EXPECT_TRUE(isNear(pixelAt({400, 300}), kWhite));
}

TEST_F(ParticleTest, EmitsForItsDurationAcrossACleanUpAndNeverTooMany) {
  recipe_.rate = 10;
  recipe_.life = {9, 9};
  // This reference keeps the emitter alive while it is off the stage.
  const RefPtr<ParticleSystem> emitter = put(ParticleSystem::create(recipe_));
  emitter->setDuration(1.55f);
  runSeconds(0.5f);
  emitter->removeFromParent();
  runSeconds(5);
  put(emitter.get());
  runSeconds(3);
  // 10 a second for 1.55 seconds is 15.5, so 15 whole particles. The five seconds off the stage do
  // not count, and with a life of 9 seconds none has died yet.
  EXPECT_EQ(emitter->getParticleCount(), 15);

  recipe_.rate = recipe_.burst = 1e6f;
  const auto* flood = put(ParticleSystem::create(recipe_));
  runFrames(3);
  EXPECT_EQ(flood->getParticleCount(), ParticleSystem::kMostParticles);
}

}  // namespace
}  // namespace engine
