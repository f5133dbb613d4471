/*
 * Checks how scenes take turns and how touches find their listeners, by having both write short
 * words into one diary string. Requests to the director take effect in the following frame, so a
 * test asks for a change, runs frames through diaryAfter, and compares the words in their order.
 * Reading the diary empties it, which makes each comparison cover only what happened since the one
 * before. Actions with a known length serve as clocks that show whether a node was running, paused
 * or cancelled.
 */
#include "engine/action/Actions.h"
#include "engine/input/InputDispatcher.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Writes its life into a diary: + enter, ! transition finished (? unless it is the running scene), - exit.
class Diarist : public Scene {
 public:
  Diarist(const std::string& name, std::string& diary) : diary_(diary) { setName(name); }

  void onEnter() override { Scene::onEnter(), note("+"); }
  void onEnterTransitionDidFinish() override { note(director().getRunningScene() == this ? "!" : "?"); }
  void onExit() override { Scene::onExit(), note("-"); }

 private:
  void note(const std::string& what) { diary_ += what + getName() + " "; }
  std::string& diary_;
};

class SceneTest : public EngineTest {
 protected:
  // Scenes write to the diary as they exit, so the director must let go of them here, before the
  // diary is destroyed.
  ~SceneTest() override { director().shutDown(); }

  RefPtr<Scene> scene(const std::string& name) { return makeRef<Diarist>(name, diary_); }
  // With 0 frames it only collects what is already written.
  std::string diaryAfter(int frames) { return runFrames(frames), std::exchange(diary_, ""); }

  // A node whose listener writes what it hears into the diary.
  Node* listening(const std::string& name, bool swallows = false) {
    Node* node = Node::create();
    hear(*node->addTouchListener(), name, swallows);
    return node;
  }
  void hear(TouchListener& listener, const std::string& name, bool swallows = false) {
    listener.swallows = swallows;
    // The copying capture keeps its own string, as the name may be a temporary. Returning true
    // claims the touch, so that its later moves and its cancellation come here too.
    listener.onBegan = [=, this](const Touch&) { return diary_ += name + " ", true; };
    listener.onMoved = [=, this](const Touch& touch) { diary_ += format("moved%g ", touch.delta().x); };
    listener.onCancelled = [=, this](const Touch&) { diary_ += "cancelled "; };
  }

  std::string diary_;
};

TEST_F(SceneTest, CoveringPausesWhileReplacingAndPoppingCancel) {
  const auto a = scene("a"), b = scene("b");
  director().runScene(a);
  // The scene is not entered inside the call.
  EXPECT_EQ(diary_, "");
  EXPECT_EQ(diaryAfter(1), "+a !a ");
  for (Scene* each : {a, b}) each->runAction(act::delay(1));
  director().pushScene(b);
  EXPECT_EQ(diaryAfter(30), "-a +b !b ");
  director().popScene();
  // The covered scene's action stood still: 30 + 45 frames would have finished a delay of 60, but
  // only the last 45 or so counted.
  EXPECT_EQ(diaryAfter(45), "-b +a !a ");
  EXPECT_EQ(a->getActionCount(), 1);
  EXPECT_EQ(b->getActionCount(), 0);
  director().replaceScene(b);
  EXPECT_EQ(diaryAfter(1), "-a +b !b ");
  EXPECT_EQ(a->getActionCount(), 0);

  b->runAction(act::delay(1));
  director().pushScene(a);
  runFrames();
  director().popScene();
  // Both requests fall into one frame, so the scene that was covered is replaced without being
  // entered again. Its actions must be cancelled all the same.
  director().replaceScene(scene("c"));
  EXPECT_EQ(diaryAfter(1), "-b +a !a -a +c !c ");
  EXPECT_EQ(b->getActionCount(), 0) << "replaced while it was covered";
  // This takes away the last scene, which ends the game.
  director().popScene();
  runFrames();
  EXPECT_TRUE(director().isQuitting());
}

TEST_F(SceneTest, EnterByHandStartsASubtreeOnceAndARepeatedExitIsHarmless) {
  const auto a = scene("a");
  Node* child = Node::create();
  a->addChild(child);
  child->runAction(act::moveBy(1, {60, 0}));  // a point a frame
  // A second start would move the child twice a frame, to 6 instead of 3.
  a->enter(), a->enter();
  runFrames(3);
  EXPECT_NEAR(child->getPosition().x, 3, 1e-3);
  a->exit(), a->exit();
  runFrames(3);
  EXPECT_NEAR(child->getPosition().x, 3, 1e-3);
  // The director never ran this scene, so no finished transition is noted.
  EXPECT_EQ(diaryAfter(0), "+a -a ");
}

TEST_F(SceneTest, AFadeDarkensDropsInputAndEndsInOrder) {
  const auto a = scene("a");
  a->addChild(ColorLayer::create(kWhite));
  a->addChild(listening("touch"));
  const Subscription keys = input().listenToKeys([&](KeyEvent) { diary_ += "key "; });
  director().runScene(a);
  diaryAfter(1);
  director().replaceScene(FadeTransition::create(1, scene("b")));
  EXPECT_EQ(diaryAfter(16), "+b ");
  // The old scene fades to black in the first half second. After a quarter second white is down to
  // half, about 128.
  EXPECT_TRUE(isNear(pixelAt({9, 9}), {128, 128, 128}));
  tap({9, 9});
  pressBack();
  EXPECT_EQ(diaryAfter(40), "");
  // The old scene leaves only when the fade ends, and before the new one is told that it is
  // finished.
  EXPECT_EQ(diaryAfter(1), "-a !b ");
}

TEST_F(SceneTest, AFadeCanBeReplacedAndLeavesNothingBehind) {
  director().runScene(scene("a"));
  // The frame must run first, because the scene becomes the running one only then. The weak
  // pointer shows later whether something still holds it.
  const WeakPtr<Scene> a = (diaryAfter(1), director().getRunningScene());
  director().replaceScene(FadeTransition::create(1, scene("b")));
  diaryAfter(40);
  director().replaceScene(FadeTransition::create(1, scene("c")));
  // The second fade starts while the first is under way, so both earlier scenes have to leave, and
  // the one in the middle never finishes its transition.
  EXPECT_EQ(diaryAfter(70), "+c -a -b !c ");
  EXPECT_EQ(a, nullptr);
}

TEST_F(SceneTest, ALayerIsPlacedByItsCornerButScalesAroundItsCentre) {
  Layer* layer = put(Layer::create(), {10, 0});
  layer->setScale(0.5f);
  // The scale shifts the corner towards the centre by half of (320, 480), and the position adds
  // 10: (10 + 160, 240).
  EXPECT_TRUE(isNear(layer->convertToWorldSpace({0, 0}), {170, 240}));
  layer->setIgnoresAnchor(false);
  // Now the position places the centre.
  EXPECT_TRUE(isNear(layer->convertToNodeSpace({10, 0}), {320, 480}));

  const RefPtr<Node> orphan = Node::create();
  layer->addChild(orphan);
  layer->removeFromParent();
  runFrames();
  // The layer dies with its removal and must clear the pointer in a child that lives on.
  EXPECT_EQ(orphan->getParent(), nullptr);
}

TEST_F(SceneTest, TouchesGoInReverseDrawingOrderThenToFixedPriorities) {
  // Registered in the opposite order, so that only the priorities can explain the result.
  const auto late = input().listenToTouches(2), early = input().listenToTouches(1);
  hear(*late, "two");
  hear(*early, "one");
  Node* parent = put(listening("parent"));
  parent->addChild(listening("front"), 1);
  parent->addChild(listening("behind"), -1);
  parent->addChild(listening("older"));
  parent->addChild(listening("hidden"));
  parent->getChildren()[2]->setVisible(false);
  director().overlay().addChild(listening("overlay"));
  tap({1, 1});
  // Children of equal z are asked from the last added to the first, and those below zero come
  // after their parent. An invisible node is asked as well.
  EXPECT_EQ(diaryAfter(0), "overlay front hidden older parent behind one two ");

  Node* lock = listening("lock", true);
  // Drawn far behind, the node would be asked late. The precedence lifts it above the rest of the
  // stage, though not above the overlay, and swallowing ends the round there.
  lock->setTouchPrecedence(1);
  stage().addChild(lock, -5);
  tap({1, 1});
  EXPECT_EQ(diaryAfter(0), "overlay lock ");
}

TEST_F(SceneTest, OneByOneHearsTheFirstFingerOnceAFrameAndAllAtOnceHearsEvery) {
  size_t mostFingers = 0;
  put(listening("down"))->addTouchListener()->onFingersMoved = [&](const auto& fingers) {
    mostFingers = fingers.size();
  };
  touchDown({0, 0});
  touchDown({100, 100}, 1);
  for (const float x : {1, 2, 3})
    for (const int finger : {0, 1}) input().postTouch(TouchPhase::Moved, finger, {x, 0});
  // The three moves of a finger within one frame arrive as one, with the whole way from 0 to 3.
  // The second finger is left to the listener for all fingers.
  EXPECT_EQ(diaryAfter(1), "down moved3 ");
  EXPECT_EQ(mostFingers, 2u);
}

TEST_F(SceneTest, AClaimIsCancelledOnceWhenItsNodeLeavesOrTheGameStops) {
  const RefPtr<Node> node = put(listening("down"));
  // The push comes last, since it covers the scene that holds the node.
  const std::function<void()> interruptions[] = {[&] { node->removeFromParent(), runFrames(), put(node.get()); },
                                                 [&] { director().stopFrames(), director().startFrames(); },
                                                 [&] { director().pushScene(Scene::create()); }};
  for (const auto& interrupt : interruptions) {
    touchDown({0, 0});
    interrupt();
    runFrames();
    // The claim is already gone, so neither this move nor the cancellation below may be heard.
    slideTo({50, 0});
    touchCancel();
    EXPECT_EQ(diaryAfter(0), "down cancelled ");
  }
}

}  // namespace
}  // namespace engine
