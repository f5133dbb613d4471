/*
 * Checks everything that runs on frame time: actions, timers, events and the pacer that turns
 * display time into steps. A frame lasts a sixtieth of a second here, so a move of 60 points in a
 * second makes one point a frame and positions can be read as frame counts. Several tests remove,
 * destroy or replace the very object that is calling them, since callbacks are free to do that.
 */
#include "engine/action/Actions.h"
#include "engine/core/Events.h"
#include "engine/loop/FramePacer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using TimeTest = EngineTest;

TEST_F(TimeTest, ActionsNeverRunInlineWaitOffStageAndSurviveOnlyARemovalWithoutCleanup) {
  const RefPtr<Node> node = Node::create();
  node->runAction(act::sequence({act::moveTo(0, {5, 0}), act::moveBy(1, {60, 0})}));
  runFrames(10);
  put(node.get());
  EXPECT_EQ(node->getPosition().x, 0);
  runFrames(30);
  // The step without duration takes no frame of its own: 5 + 30.
  EXPECT_NEAR(node->getPosition().x, 35, 0.01);

  // Without cleanup the action is kept but stands still, so the ten frames off stage add nothing.
  node->removeFromParent(false);
  runFrames(10);
  node->enter();
  runFrames(10);
  EXPECT_NEAR(node->getPosition().x, 45, 0.01) << "entered by hand, without a parent";
  node->cleanup();
  EXPECT_EQ(node->getActionCount(), 0);
}

TEST_F(TimeTest, CompositesKeepTimeAndEndExactly) {
  Node* node = put(Node::create());
  int rounds = 0;
  node->runAction(act::forever(act::after(0.11f, [&] { ++rounds; })), 7);
  node->runAction(act::together({act::repeat(act::jumpBy(0.5f, {10, 0}, 40), 2), act::scaleTo(0.2f, 2, Ease::BackOut),
                                 act::rotateTo(1, 350), act::fadeOut(0.3f)}));
  runFrames(15);
  // A quarter second is the top of the first jump.
  EXPECT_NEAR(node->getPosition().y, 40, 0.01);
  // 350 degrees is reached by turning back 10, and a quarter of that is 2.5.
  EXPECT_NEAR(std::remainder(node->getRotation(), 360), -2.5, 0.01) << "the short way round";
  runFrames(45);
  EXPECT_EQ(node->getPosition(), Vec2(20, 0));
  EXPECT_EQ(node->getScale(), 2);
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_EQ(node->getActionCount(), 1);

  runSeconds(10.05f);
  // 11.05 / 0.11 is 100.45. If each round began on a whole frame it would take 7 frames, and only
  // about 94 would fit.
  EXPECT_EQ(rounds, 100) << "the loop loses no time between rounds";
  node->stopAction(7);
  // A round without duration runs once a frame and must not spin within one.
  node->runAction(act::forever(act::call([&] { ++rounds; })));
  runFrames(3);
  EXPECT_EQ(rounds, 103);
}

TEST_F(TimeTest, StepsAfterARemoveSelfStillRunOnALivingNode) {
  const WeakPtr<Node> node = put(Node::create());
  bool aliveInCallback = false;
  // The removal drops the stage's hold on the node, so the running sequence has to keep it alive
  // to the end.
  node->runAction(act::sequence({act::delay(0.1f), act::removeSelf(), act::call([&] { aliveInCallback = node; })}));
  runSeconds(0.2f);
  EXPECT_TRUE(aliveInCallback);
  EXPECT_EQ(node, nullptr);
}

TEST_F(TimeTest, TimersFireAfterOneIntervalAreNotDuplicatedAndMayRemoveThemselves) {
  Timers timers;
  int ticks = 0;
  const auto schedule = [&] {
    timers.every("tick", 0.25f, [&](float) {
      if (++ticks == 3) timers.cancel("tick");
    });
  };
  schedule();
  runFrames(14);
  EXPECT_EQ(ticks, 0);
  // Scheduling under a name in use neither adds a timer nor restarts the count: the tick still
  // comes in frame 15.
  schedule();
  runFrames(1);
  EXPECT_EQ(ticks, 1);
  runSeconds(5);
  EXPECT_EQ(ticks, 3);

  auto doomed = std::make_unique<Timers>();
  // The first callback destroys the timers that are calling it. The second, due in the same frame,
  // must then stay silent.
  doomed->once("first", 0, [&] { doomed.reset(); });
  doomed->once("second", 0, [&] { ++ticks; });
  runFrames(2);
  EXPECT_EQ(ticks, 3);
}

TEST_F(TimeTest, ListenersMayComeAndGoDuringADispatch) {
  std::string heard;
  Subscription first, second, late;
  first = listenToEvent("ping", [&](const Event& event) {
    // The callback goes on after dropping its own subscription, so its captures must last until it
    // returns.
    first.reset();
    second.reset();
    late = listenToEvent("ping", [&](const Event&) { heard += "late "; });
    heard += *event.payload<const std::string>();
  });
  second = listenToEvent("ping", [&](const Event&) { heard += "second "; });
  std::string word = "first ";
  dispatchEvent("ping", &word);
  // Carries no payload, which is fine as only the late listener is left and it reads none. It
  // missed the first dispatch because it joined during it.
  dispatchEvent("ping");
  EXPECT_EQ(heard, "first late ");
}

TEST(FramePacerTest, StepsSixtyTimesASecondOnAnyDisplayAndCatchesUpOnlyAFewSteps) {
  constexpr double kInterval = 1.0 / 60;
  for (const int hertz : {30, 60, 144}) {
    FramePacer pacer(0);
    int steps = 0;
    for (int frame = 1; frame <= 10 * hertz; ++frame) steps += pacer.takeSteps(1.0 * frame / hertz, kInterval);
    EXPECT_NEAR(steps, 600, 1) << hertz;
    // A jump of 90 seconds is cut to the limit, and the rest is forgotten instead of being made up
    // in the next call.
    EXPECT_EQ(pacer.takeSteps(100, kInterval), FramePacer::kMostStepsAtOnce);
    EXPECT_EQ(pacer.takeSteps(100.001, kInterval), 0);
  }
}

}  // namespace
}  // namespace engine
