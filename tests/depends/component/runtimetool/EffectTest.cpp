/*
 * Plays tool effects by name on a tool and checks where its sprites stand, how far they are turned
 * and how opaque they are. newTool builds the tool and runs a default effect, which lays the
 * sprites out and saves their home places; run then fetches an effect from the runtime factory,
 * executes it and lets time pass. The tests read the sprites straight after run, so the seconds
 * given to it decide which moment of a motion they see.
 */
#include "Classes/depends/component/runtimetool/tool_effect/ToolPose.h"
#include "tests/depends/component/runtimetool/ToolTest.h"

namespace game {
namespace {

// A tool of 100 by 100 whose other sprites differ from it in size and anchor, so that no mix-up goes unseen.
class EffectTest : public ToolTest {
 protected:
  // In the tool's space.
  static constexpr Vec2 kMiddle{50, 50}, kUseHome{45, 70}, kFinger{245, 270}, kHalfway{145, 170};

  EffectTest() {
    writePicture("select.png", {40, 60}, kGreen);
    writePicture("use.png", {20, 80}, kBlue);
  }

  void newTool(const char* defaultEffect) {
    if (tool_) tool_->removeFromParent();
    tool_ = put(Tool::create("red.png", "select.png", "use.png"), {200, 100});
    tool_->setDragPoint({0.25f, 0.75f});
    // The finger is turned into world coordinates here, so that the tables below can give
    // positions in the tool's own space wherever the tool stands.
    tool_->setCurrentTouch(Touch{.location = tool_->convertToWorldSpace(kFinger)});
    run(defaultEffect, 0);
  }

  void run(const char* effect, float seconds) {
    RuntimeFactory::getInstance()->getRuntimeByName<Effect>(effect)->execute(tool_, false);
    runSeconds(seconds);
  }

  Sprite& sprite(ToolSprites one) const { return *ToolPose(tool_).sprite(one); }

  RefPtr<Tool> tool_;
};

TEST_F(EffectTest, DefaultEffectsLayTheSpritesOutAndSaveTheirPlaces) {
  struct Layout {
    const char* effect;
    // A set of bits: a sprite whose bit is missing must be hidden. Normal | Use, for example, asks
    // for Select to be invisible.
    ToolSprites shown;
    Vec2 select, use;
  };
  for (const auto& [effect, shown, select, use] : {Layout{"Default_1", Normal, kMiddle, kMiddle},
                                                   {"Default_2", Normal | Use, kMiddle, {100, 60}},
                                                   {"Default_3", Normal | Use, kMiddle, {110, 60}},
                                                   {"Default_4", Normal | Use, kMiddle, kUseHome},
                                                   {"DefaultShadow_3", AllSprites, kMiddle, kUseHome},
                                                   {"DefaultShadow_4", Normal | Select, kMiddle, kMiddle},
                                                   {"DefaultShadow_6", AllSprites, {45, 80}, {45, 80}},
                                                   {"DefaultShadow_7", AllSprites, {50, 70}, {45, 60}},
                                                   {"DefaultShadow_8", AllSprites, {25, 75}, {25, 75}},
                                                   {"DefaultNext_Scale", Normal, {50, 100}, kMiddle}}) {
    newTool(effect);
    EXPECT_TRUE(isNear(tool_->getOriginSelect(), select)) << effect;
    EXPECT_TRUE(isNear(tool_->getOriginUse(), use)) << effect;
    for (const ToolSprites one : {Normal, Select, Use})
      EXPECT_EQ(sprite(one).isVisible(), (shown & one) != 0) << effect;
  }
}

TEST_F(EffectTest, EachKindOfMotionIsWhereItShouldBeOnItsWay) {
  // The earlier effect has had time to finish. Hops are seen at their first peak, and a hidden sprite has opacity 0.
  struct Moment {
    const char *earlier, *effect;
    float seconds;
    ToolSprites sprite;
    Vec2 position;
    float degrees = 0;
    int opacity = 255;
  };
  // Using_4 is seen after 0.15 s at kHalfway, the mean of kUseHome and kFinger: (45 + 245) / 2 =
  // 145 and (70 + 270) / 2 = 170. An opacity of 128 is likewise half of 255.
  const Moment moments[] = {
      {"Effect", "DefaultNext", 1.2f, Normal, kMiddle, 0, 25},
      {"Effect", "DefaultShadow_8_action", 7.125f, Use, {25, 105}},
      {"Effect", "Before_1", 1.5f, Select, {50, 70}, 15},
      {"Effect", "Before_1", 3.5f, Select, {50, 70}, -15},
      {"Effect", "BeforeEffect_3", 0.125f, Use, {45, 100}},
      {"Effect", "Using_4", 0.15f, Use, kHalfway, -45},
      {"Effect", "UsingShadow_6", 0.15f, Use, kFinger, 45},
      {"Effect", "UsingShadow_6", 0.15f, Select, kMiddle, 0, 128},
      {"Effect", "UsingShadow_9", 0.15f, Normal, kMiddle, 0, 128},
      {"Effect", "UsingShadow_10", 0.5f, Select, {50, 90}, 20},
      {"Effect", "UsingShadow_10", 0.4f, Normal, {50, 47.5f}, 0, 85},
      {"Effect", "ClickShadow_2", 0.125f, Use, {45, 100}},
      {"Effect", "ClickShadow_2", 0.125f, Select, {50, 20}},
      {"Before_1", "After_1", 0.55f, Select, {50, 60}},
      {"Before_1", "After_1", 0.85f, Select, kMiddle, 0, 0},
      {"Using_4", "After_5", 0.25f, Use, kHalfway, -15},
      {"UsingShadow_7", "AfterShadow_1", 0.15f, Normal, kMiddle, 0, 128},
      {"UsingShadow_7", "AfterShadow_1", 0.35f, Use, kUseHome, 0, 0},
      {"UsingShadow_4", "AfterShadow_2", 0.45f, Normal, kMiddle, 0, 128},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(format("%s after %g s", moment.effect, moment.seconds));
    // A fresh tool for each row keeps the motions of one row from running on into the next.
    newTool("DefaultShadow_3");
    run(moment.earlier, 1);
    run(moment.effect, moment.seconds);

    const Sprite& seen = sprite(moment.sprite);
    EXPECT_TRUE(isNear(seen.getPosition(), moment.position, 1));
    EXPECT_NEAR(seen.getRotation(), moment.degrees, 1);
    EXPECT_NEAR(seen.isVisible() ? seen.getOpacity() : 0, moment.opacity, 2);
  }
}

TEST_F(EffectTest, AToolThatIsUsedUpIsRestockedAtItsUsualSize) {
  newTool("DefaultShadow_3");
  run("UsingShadow_5_Lashes", 0);
  // The sprite has grown as soon as the effect is executed, with no time passed; the restocking
  // has to undo this.
  EXPECT_EQ(sprite(Use).getScale(), 1.5f);
  // Hidden by hand, to stand for a tool that is used up.
  sprite(Use).setVisible(false);

  // The two waits bracket the delay: the sprite is still hidden after 1.9 s and is back after 1.9
  // + 0.2 = 2.1 s.
  run("AfterShadow_delay", 1.9f);
  EXPECT_FALSE(sprite(Use).isVisible());
  runSeconds(0.2f);
  EXPECT_TRUE(sprite(Use).isVisible());
  EXPECT_EQ(sprite(Use).getScale(), 1);
  EXPECT_TRUE(isNear(sprite(Use).getPosition(), kUseHome));
}

}  // namespace
}  // namespace game
