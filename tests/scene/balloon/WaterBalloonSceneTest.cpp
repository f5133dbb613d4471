/*
 * Plays the balloon scene with simulated touches and checks what shows on screen, which sounds
 * were heard, the progress and the screen lock. The tests follow one path or break off at some
 * point of it: fill balloons at the pipe, store them, sit out the count-down, throw at the models,
 * answer the closing dialog. The tour enters the scene itself on every screen shape, while the
 * fixture's tests start in a freshly entered one. Each step needs the one before it, so a step
 * that answers false ends the test.
 */
#include "Classes/scene/balloon/WaterBalloonScene.h"

#include "Classes/component/depends/GameHelper.h"
#include "Classes/scene/map/MapScene.h"
#include "Classes/scene/photo/PhotoScene.h"
#include "Classes/ui/PopDialog.h"
#include "Classes/ui/ScreenLock.h"
#include "tests/scene/balloon/BalloonPlayer.h"
#include "tests/support/GameTest.h"

namespace game::balloon {
namespace {

constexpr SceneEntry kEntry = &SceneEnterController::enterMini2Scene;
constexpr const char* kHitSound = "sound/ui/hit";

using BalloonShapes = EveryScreenTest;

TEST_P(BalloonShapes, IsPlayedToTheEndAndAgain) {
  ASSERT_TRUE(enter<WaterBalloonScene>(kEntry));
  runSeconds(1.5f);
  shoot("balloon/1-start");
  ASSERT_TRUE(fill(*this, 1) && store(*this, 1) && holdAtPipe(*this, 2));
  runSeconds(1.5f);
  shoot("balloon/2-filling");
  runSeconds(1.2f);
  touchUp();
  runSeconds(0.5f);
  shoot("balloon/3-full");
  ASSERT_TRUE(store(*this, 2) && fill(*this, 3) && store(*this, 3));
  runSeconds(1);
  shoot("balloon/4-count-down");

  ASSERT_TRUE(runUntil(modelInView));
  EXPECT_EQ(modelInView()->getTag(), 0);
  runSeconds(0.8f);
  shoot("balloon/5-first-model");
  constexpr int kAimed = 10;
  for (int thrown = 1; thrown <= kAimed; ++thrown) {
    ASSERT_TRUE(throwAtNextModel(*this));
    runSeconds(0.35f);
    ASSERT_EQ(modelInView()->getDisplay("water")->getOpacity(), 255);
    shoot(format("balloon/6-hit-%d", modelInView()->getTag()));
  }
  // Counts on from ten, so both loops together throw exactly kBalloonCount balloons. The dialog is
  // looked for before each throw because it may open only after the last one.
  for (int thrown = kAimed; thrown < BalloonFight::kBalloonCount; ++thrown) {
    EXPECT_FALSE(PopDialog::getOpenDialog());
    ASSERT_TRUE(throwWide(*this));
  }
  runSeconds(4);
  shoot("balloon/7-congratulation");
  // A miss makes no hit sound but moves the progress too, so ten hits and the wide throws together
  // reach 100.
  EXPECT_EQ(timesPlayed(kHitSound), kAimed);
  EXPECT_FLOAT_EQ(progress(), 100);

  ASSERT_TRUE(answerDialog(*this, false));
  ASSERT_TRUE(waitFor<WaterBalloonScene>());
  EXPECT_TRUE(fill(*this, 1));
}

ON_EVERY_SCREEN(BalloonShapes);

class BalloonTest : public GameTest {
 protected:
  void SetUp() override { ASSERT_TRUE(enter<WaterBalloonScene>(kEntry)); }

  // The wide throw comes first because fightToTheEnd only throws what is left after a first
  // balloon.
  bool throwAll() { return fillAndStoreAll(*this) && throwWide(*this) && fightToTheEnd(*this); }
};

TEST_F(BalloonTest, YesLeadsToThePhotoBooth) {
  ASSERT_TRUE(throwAll() && answerDialog(*this, true));
  EXPECT_TRUE(waitFor<PhotoScene>());
}

TEST_F(BalloonTest, ABalloonThatIsLeftTooEarlyBurstsAndItsBallComesBack) {
  // Lifting, a cancelled touch and sliding off the pipe must end alike. In the third case the
  // balloon is gone while the finger is still down.
  const std::function<void()> waysToLeave[] = {
      [&] { touchUp(); },
      [&] { touchCancel(); },
      [&] {
        slideTo(design({400, 700}));
        EXPECT_FALSE(findBalloon(1));
        touchUp();
      },
  };
  for (const auto& leave : waysToLeave) {
    ASSERT_TRUE(holdAtPipe(*this, 1));
    // Too short to fill it: the tour above holds for 1.5 + 1.2 = 2.7 seconds to get a full
    // balloon.
    runSeconds(2);
    leave();
    ASSERT_TRUE(runUntil([] { return findPicture("balloon_fall_1"); }, 1.1f));
    runSeconds(0.3f);
    shoot("balloon/burst");
    runSeconds(0.6f);
    EXPECT_FALSE(findBalloon(1));
    EXPECT_FALSE(findNamed("holdTip"));
    EXPECT_TRUE(findBall(1)->isVisible());
    EXPECT_EQ(findBall(1)->getPosition(), findBall(1)->getOriginPos());
    // The next pass takes the same ball again, so nothing may stay locked or hidden.
    EXPECT_EQ(ScreenLock::count(), 0);
  }
}

TEST_F(BalloonTest, OnlyTheBallWhoseBalloonWaitsStaysHidden) {
  ASSERT_TRUE(holdAtPipe(*this, 1));
  touchUp();
  runSeconds(1.6f);
  // The end of that burst unlocks the screen early, so the third ball reaches the pipe before the second is back.
  touchDown(centerOf(findBall(2)));
  steerTo(*this, *findBall(2), {160, 490}, 4);
  touchUp();
  ASSERT_TRUE(waitUntilUnlocked(*this));
  touchDown(centerOf(findBall(3)));
  steerTo(*this, *findBall(3), {160, 490}, 4);
  ASSERT_TRUE(findBalloon(3) && !findBall(2)->isVisible());

  // Long enough to fill the third balloon. Its ball then stays hidden until the balloon is stored,
  // while the second ball, whose balloon burst, has to return.
  runSeconds(2.7f);
  touchUp();
  runSeconds(0.6f);
  EXPECT_TRUE(findBall(2)->isVisible());
  EXPECT_FALSE(findBall(3)->isVisible());
}

TEST_F(BalloonTest, ThreeBalloonsStoredInAHurryStartTheFight) {
  for (int number = 1; number <= 3; ++number) ASSERT_TRUE(fill(*this, number));
  // Stored in reverse and in two frames each instead of twelve, so that the stores overlap.
  // Together they must start one fight, not three.
  for (int number = 3; number >= 1; --number) ASSERT_TRUE(store(*this, number, 2));
  EXPECT_FALSE(findPicture("count_down"));
  runSeconds(0.6f);
  EXPECT_TRUE(findPicture("count_down_1"));
  EXPECT_EQ(progress(), 0);
  EXPECT_EQ(timesPlayed("fightstart"), 1);
}

TEST_F(BalloonTest, StoringABalloonWhoseBallIsStillReturningLeavesNoLock) {
  ASSERT_TRUE(fill(*this, 1));
  GameHelper::unLockScreen();  // as the end of an earlier burst does
  ASSERT_TRUE(store(*this, 1, 2));
  GameHelper::lockScreen();  // so that it shows whether the ball's unlocking still comes
  runSeconds(0.6f);
  EXPECT_EQ(ScreenLock::count(), 0);
}

TEST_F(BalloonTest, OnlyAHighTapWithABalloonInHandThrows) {
  constexpr const char* kThrowSound = "net_hand_out";
  ASSERT_TRUE(fillAndStoreAll(*this));
  runSeconds(2);
  // Neither a high tap before a balloon is in hand nor a low tap with one may throw.
  tap({320, 700});
  ASSERT_TRUE(waitForBalloonInHand(*this));
  tap({320, 380});
  EXPECT_EQ(timesPlayed(kThrowSound), 0);

  // Where the first model's head is going to be, and then again in flight and during the pause.
  for (int tries = 0; tries < 3; ++tries) {
    tap({290, 690});
    runSeconds(0.35f);
  }
  // Of the three taps only the first throws, and that one balloon takes the progress to 5.
  EXPECT_EQ(timesPlayed(kThrowSound), 1);
  EXPECT_EQ(timesPlayed(kHitSound), 0);
  EXPECT_FLOAT_EQ(progress(), 5);

  ASSERT_TRUE(runUntil([] { return findPicture("splash_screen"); }, 120));
  runSeconds(0.3f);
  shoot("balloon/soaked");
}

TEST_F(BalloonTest, TheCongratulationReplacesAnOpenQuestion) {
  ASSERT_TRUE(throwAll());
  SceneEnterController::getInstance()->dialogEnterHomeScene(nullptr);
  // The trophy marks the congratulation, so a dialog without it is the question just opened.
  ASSERT_TRUE(PopDialog::getOpenDialog() && !findNamed("trophy"));
  runSeconds(1.1f);
  EXPECT_EQ(findAll<PopDialog>().size(), 1);
  EXPECT_TRUE(findNamed("trophy"));
}

TEST_F(BalloonTest, TheCheeringOutlivesNoDialog) {
  ASSERT_TRUE(throwAll() && runUntil(PopDialog::getOpenDialog));
  runSeconds(0.5f);
  // The scene runs on during the fade, past the moment of the first cheer.
  pressBack();
  EXPECT_FALSE(PopDialog::getOpenDialog());
  EXPECT_TRUE(waitFor<MapScene>());
}

}  // namespace
}  // namespace game::balloon
