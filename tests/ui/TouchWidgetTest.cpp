/*
 * Plays touches to sprites, pick areas, shaped buttons and armatures on a stage and compares the
 * callbacks they make with an expected string. Callbacks turn events into short words through
 * note, and heard hands back the words gathered since it was last asked, so an expectation covers
 * just the steps before it. Where watchBehind has put a listener under the widgets, the word
 * "behind" shows that a touch got past them. Steps within a test build on each other: a drag
 * leaves a widget where the next touch has to find it.
 */
#include "Classes/ui/HBArmature.h"
#include "Classes/ui/HBSprite.h"
#include "Classes/ui/MoveIconSprite.h"
#include "Classes/ui/ShapButtonE.h"
#include "Classes/ui/TouchLayer.h"
#include "tests/support/WidgetTest.h"

namespace game {
namespace {

using RectEvent = HBSprite::RectEventType;

class TouchWidgetTest : public WidgetTest {
 protected:
  void noteRect(int id, RectEvent type) {
    // The names are matched to the enumerators by position, so the list has to follow the order of
    // RectEventType. The id is appended, as in "enter0".
    note(nameOf(type, {"enter", "move", "response", "release", "leave", "near", "far"}) + std::to_string(id));
  }
  // Notes "behind" for every touch that gets past what is put on the stage after it.
  void watchBehind() {
    // Returning false leaves the touch unclaimed, so listening here does not take it from a
    // widget.
    put(Node::create())->addTouchListener()->onBegan = [this](const Touch&) { return note("behind"), false; };
  }
  // The half second after the release gives a late callback, such as a click, time to arrive
  // before the next touch begins.
  void hold(Vec2 location, float seconds) {
    touchDown(location);
    runSeconds(seconds);
    touchUp();
    runSeconds(0.5f);
  }
};

TEST_F(TouchWidgetTest, PickAreasFollowTheirParentAndShareTheirTouches) {
  Node* parent = put(Node::create(), {100, 100});
  parent->setScale(2);
  for (const char* name : {"a", "b"}) {
    TouchLayer* area = TouchLayer::create({100, 100});
    area->setData(name);
    area->setPosition({100, 100});
    area->setTouchEventCallBack([this](TouchLayer* sender, TouchLayer::TouchEventType type) {
      note(sender->getData() + nameOf(type, {"-began", "-moved", "-ended", "-canceled"}));
    });
    parent->addChild(area);
  }
  // Scale 2 and the parent's offset of 100 spread both areas over 200 to 400 on each axis, so
  // (390, 210) hits near a corner. The area added last, b, hears first, yet a hears the same
  // touch.
  tap({390, 210});
  EXPECT_EQ(heard(), "b-began a-began b-ended a-ended");
  // A release outside, at x = 410, brings neither ended nor canceled. A touch that begins there
  // stays silent even when it ends in the middle.
  drag({300, 300}, {410, 300}, 1);
  EXPECT_EQ(heard(), "b-began a-began b-moved a-moved");
  drag({410, 300}, {300, 300});
  EXPECT_EQ(heard(), "");
}

// Rectangle events are noted from the start, touch events only once a test calls noteTouches,
// which keeps began and moved out of the rectangle tests.
class HBSpriteTest : public TouchWidgetTest {
 protected:
  HBSpriteTest() {
    watchBehind();
    sprite_ = put(HBSprite::create(square()), {100, 100});
    sprite_->setRectEventCallBack([this](HBSprite*, int id, RectEvent type) { noteRect(id, type); });
  }

  void noteTouches() {
    sprite_->setTouchEventCallBack([this](HBSprite*, HBSprite::TouchEventType type, const Touch*) {
      note(nameOf(type, {"began", "click", "long", "moved", "ended", "inside", "outside", "canceled"}));
    });
  }
  // A target 40 wide, whose centre is too far from the finger's line, y = 100, to count as near.
  Node* addTarget(float x) {
    // The node is placed by its lower left corner: addTarget(200) spans x = 180 to 220 and y = 90
    // to 490, with its centre 190 above the finger's line.
    Node* target = put(Node::create(), {x - 20, 90});
    target->setContentSize({40, 400});
    sprite_->addResponseRectByNode(target);
    return target;
  }
  std::string heardOnMovingTo(float x) {
    touchMove({x, 100});
    return heard();
  }

  // Weak, so that a test can tell when a sprite removed by its callback is really gone.
  WeakPtr<HBSprite> sprite_;
};

TEST_F(HBSpriteTest, TellsAClickFromAPressAHoldAndADrag) {
  noteTouches();
  hold({100, 100}, 0.05f);
  EXPECT_EQ(heard(), "began ended inside click");
  // 0.05 seconds makes a click and 0.45 a long touch; 0.3 lies between the two limits and makes
  // neither.
  hold({100, 100}, 0.3f);
  EXPECT_EQ(heard(), "began ended inside");
  hold({100, 100}, 0.45f);
  EXPECT_EQ(heard(), "began long ended inside");
  drag({100, 100}, {106, 100}, 1);
  runSeconds(0.5f);
  EXPECT_EQ(heard(), "began moved ended inside");

  sprite_->setDragAble(false);
  drag({100, 100}, {400, 100}, 1);
  runSeconds(0.5f);
  // With dragging off, a click is reported although the finger ends far outside. The sprite stays
  // at 106, where the 6 point drag before left it.
  EXPECT_EQ(heard(), "began moved ended outside click");
  EXPECT_EQ(sprite_->getPosition(), Vec2(106, 100));
}

TEST_F(HBSpriteTest, IsDeafWhileHiddenOrSwitchedOffEvenToTheTouchInProgress) {
  noteTouches();
  sprite_->setVisible(false);
  tap({100, 100});
  sprite_->setVisible(true);
  touchDown({100, 100});
  runSeconds(0.2f);
  sprite_->setEventAble(false);
  touchMove({120, 100});
  touchUp();
  // This hold also outlasts the long touch time, so a timer left running by the interrupted touch
  // would be heard.
  hold({100, 100}, 0.5f);
  EXPECT_EQ(heard(), "behind began behind");
  EXPECT_EQ(sprite_->getPosition(), Vec2(100, 100));
}

TEST_F(HBSpriteTest, ReportsItsWayThroughTheRectangles) {
  addTarget(200);
  addTarget(240);
  sprite_->setResponsCount(2);
  touchDown({100, 100});
  EXPECT_EQ(heardOnMovingTo(179), "");
  EXPECT_EQ(heardOnMovingTo(180), "enter0 move0");
  // x = 230 is past the first target (180 to 220) and inside the second (220 to 260). Crossing
  // straight over gives neither leave0 nor enter1, and the later leave0 names the target that was
  // entered. The response needs two moves in one target, hence 231.
  EXPECT_EQ(heardOnMovingTo(230), "move1");
  EXPECT_EQ(heardOnMovingTo(231), "move1 response1");
  EXPECT_EQ(heardOnMovingTo(300), "leave0");
  EXPECT_EQ(heardOnMovingTo(240), "enter1 move1");
  touchUp();
  EXPECT_EQ(heard(), "release1");

  touchDown({240, 100});
  EXPECT_EQ(heardOnMovingTo(241), "move1") << "being inside outlasts the touch";
  touchCancel();
  EXPECT_EQ(heard(), "");
}

TEST_F(HBSpriteTest, ReportsComingNearOnce) {
  sprite_->addResponseRect(Rect::around({300, 100}, {2, 2}));
  touchDown({100, 100});
  // Near means within 50 of the centre at x = 300: 249 is 51 away and 250 is 50. Likewise far0
  // comes at 351, not at 340.
  EXPECT_EQ(heardOnMovingTo(249), "");
  EXPECT_EQ(heardOnMovingTo(250), "near0");
  EXPECT_EQ(heardOnMovingTo(340), "");
  EXPECT_EQ(heardOnMovingTo(351), "far0");
}

TEST_F(HBSpriteTest, IsHeldByItsDragPointAndJudgedByItsResponsePointInTheWorld) {
  Node* tray = put(Node::create(), {200, 300});
  sprite_->removeFromParent();
  tray->addChild(sprite_);
  sprite_->setDragPoint({0, 1});
  sprite_->setResponsePoint({1, 1});
  touchDown({300, 400});
  // The finger is at (100, 100) in the tray. Bringing the top left corner of the 100 by 100 sprite
  // there puts its centre at (150, 50).
  EXPECT_EQ(sprite_->getPosition(), Vec2(150, 50));
  touchMove({310, 400});
  touchMove({320, 400});
  // After the move to 320 the left edge is at 310, the finger's previous place, so the top right
  // corner is at 310 + 100 = 410.
  EXPECT_EQ(sprite_->getJudgePosition(), Vec2(410, 400)) << "the drag point goes where the finger last was";
}

TEST_F(HBSpriteTest, RemovingARectangleRenumbersThoseAfterIt) {
  Node* first = addTarget(200);
  addTarget(300);
  Node* third = addTarget(400);
  sprite_->addResponseRectByNode(first);
  EXPECT_EQ(timesLogged("already exist"), 0);
  sprite_->addResponseRect(first->getWorldBounds());
  EXPECT_EQ(timesLogged("already exist"), 1);

  // Removing id 1 slides the third target from 2 to 1; the ids -1 and 3 must do no harm on the
  // way.
  for (const int id : {-1, 3, 1}) sprite_->removeRectById(id);
  EXPECT_EQ(sprite_->getRectNodeById(1), third);
  EXPECT_EQ(sprite_->getRectNodeById(2), nullptr);
  // This drops the link to the node but keeps the rectangle, which is why isInRect still finds 1
  // at the end. A node that leaves the stage likewise gives a null node without shifting the ids.
  sprite_->removeRectNodeById(1);
  first->removeFromParent();
  runFrames();
  EXPECT_EQ(sprite_->getRectNodeById(0), nullptr);
  EXPECT_EQ(sprite_->getRectNodeById(1), nullptr);
  EXPECT_EQ(sprite_->isInRect({400, 100}), 1);
}

TEST_F(HBSpriteTest, NeverReportsARectangleThatItsCallbackHasRemoved) {
  for (const auto& [removeOn, expected] : {std::pair(RectEvent::ENTER, "enter0"), {RectEvent::MOVE, "enter0 move0"}}) {
    sprite_->removeAllRect();
    addTarget(200);
    addTarget(400);
    sprite_->setRectEventCallBack([&, removeOn = removeOn](HBSprite* sprite, int id, RectEvent type) {
      noteRect(id, type);
      if (type == removeOn) sprite->removeRectById(id);
    });
    touchDown({100, 100});
    EXPECT_EQ(heardOnMovingTo(200), expected);
    // The entry is still closed with leave0, although id 0 now belongs to the target at 400.
    // Moving back also returns the sprite to 100 for the next pass.
    EXPECT_EQ(heardOnMovingTo(100), "leave0");
    touchUp();
  }
}

TEST_F(HBSpriteTest, MayBeRemovedByAnyOfItsCallbacks) {
  using enum HBSprite::TouchEventType;
  for (const auto removeOn : {BEGAN, LONG_TOUCH, MOVED, ENDED}) {
    sprite_ = put(HBSprite::create(square()), {300, 300});
    // Drag point and adjustment give the sprite more to do around its callbacks, where touching a
    // removed sprite would show. The fixture's own sprite stays at (100, 100), out of the finger's
    // way.
    sprite_->setDragPoint(kAnchorCenter);
    sprite_->setNeedAdjustPostion(true);
    sprite_->setTouchEventCallBack([=](HBSprite* sprite, HBSprite::TouchEventType type, const Touch*) {
      if (type == removeOn) sprite->removeFromParent();
    });
    touchDown({300, 300});
    slideTo({400, 300}, 40);
    touchUp();
    runSeconds(0.5f);
    EXPECT_FALSE(sprite_);
  }
}

TEST_F(HBSpriteTest, InPixelModeOnlySolidPixelsTakeATouch) {
  noteTouches();
  sprite_->setPixelAble(true);
  sprite_->setDragPoint({0, 0});
  sprite_->setTextureAndImage(halves(kRed.withAlpha(16), kRed.withAlpha(15)));
  // The lower half has alpha 15 and lets the touch through; the upper half has alpha 16 and takes
  // it.
  hold({100, 80}, 0.05f);
  hold({100, 120}, 0.05f);
  EXPECT_EQ(heard(), "behind began ended inside");
  // In pixel mode the drag point does not pull the sprite: otherwise {0, 0} would have moved its
  // centre to (150, 170) on the touch at (100, 120).
  EXPECT_EQ(sprite_->getPosition(), Vec2(100, 100));

  // A picture without an alpha channel counts as solid, so the spot that was clear before now
  // takes the touch.
  sprite_->setTextureAndImage(writeFile("no_alpha.png", *Image(100, 100, kBlack).encode(Image::Format::OpaquePng)));
  hold({100, 80}, 0.45f);
  EXPECT_EQ(heard(), "began long ended inside");
}

TEST_F(HBSpriteTest, IsPutBackWithinItsMargins) {
  sprite_->setNeedAdjustPostion(true);
  sprite_->setAdjustPosOffset(10, 20, 30, 40);
  // The offsets apply to right, left, bottom and top in that order: (1, 1) rests at (20, 30), and
  // (639, 959) at 640 - 10 and 960 - 40. A drop within the margins stays put.
  const std::pair<Vec2, Vec2> drops[] = {{{1, 1}, {20, 30}}, {{639, 959}, {630, 920}}, {{25, 915}, {25, 915}}};
  for (const auto& [dropped, rests] : drops) {
    drag(sprite_->getPosition(), dropped);
    EXPECT_TRUE(isNear(sprite_->getPosition(), rests));
  }
}

class MoveIconSpriteTest : public TouchWidgetTest {
 protected:
  MoveIconSpriteTest() {
    watchBehind();
    icon_ = put(MoveIconSprite::create(square()));
    icon_->setTouchEventCallBack([this](MoveIconSprite*, MoveIconSprite::TouchEventType type) {
      note(nameOf(type, {"began", "moved", "ended", "inside", "outside", "canceled"}));
    });
    icon_->setRectEventCallBack([this](MoveIconSprite*, int id, RectEvent type) { noteRect(id, type); });
  }

  MoveIconSprite* icon_;
};

TEST_F(MoveIconSpriteTest, TakesOverAnyTouchAndIsDroppedOnABone) {
  Armature* puppet = put(Armature::create(loadPuppet()), {300, 300});
  icon_->addResponseRectByBone(nullptr);
  icon_->addResponseRectByBone(puppet->getBone("empty"));
  icon_->addResponseRectByBone(puppet->getBone("hat"));
  // The null bone and the empty one added nothing, so the hat has id 0 and id 1 does not exist.
  icon_->removeRectById(1);
  EXPECT_TRUE(icon_->isContainRect({200, 400, 200, 200}));
  EXPECT_EQ(icon_->getRectNodeById(0), nullptr);

  icon_->setVisible(false);
  // The icon follows a touch that starts anywhere, even while hidden, and does not keep it from
  // the listener behind. The first step ends at (495, 745), outside the hat; the second lands
  // inside it.
  drag({600, 900}, {390, 590}, 2);
  EXPECT_EQ(heard(), "behind moved moved enter0 move0 response0 ended inside release0");
}

TEST_F(MoveIconSpriteTest, StaysWhereItLandedUnlessDraggableAndIgnoresTouchesWhenOff) {
  icon_->setDragAble(false);
  drag({100, 100}, {400, 400});
  // The icon jumps to where a touch begins even with dragging off, and a cancel does not send it
  // back, so it rests at (200, 200).
  touchDown({200, 200});
  touchCancel();
  EXPECT_EQ(heard(), "behind ended outside behind canceled");
  icon_->setEventAble(false);
  drag({100, 100}, {400, 400});
  EXPECT_EQ(heard(), "behind");
  EXPECT_EQ(icon_->getPosition(), Vec2(200, 200));
}

TEST_F(TouchWidgetTest, ShapeButtonsLetTouchesThroughTheirClearParts) {
  const auto addButton = [this](const char* name, const std::string& picture) {
    ShapButtonE* button = put(ShapButtonE::create(picture), {100, 100});
    button->setTouchEventCallBack([=, this](ShapButtonE*, ShapButtonE::TouchEventType type) {
      note(nameOf(type, {name, "long", "moved", "ended", "outside", "inside", "canceled"}));
    });
    return button;
  };
  addButton("lower", writeFile("no_alpha.jpg", *Image(100, 100, kBlack).encode(Image::Format::Jpeg)));
  ShapButtonE* upper = addButton("upper", halves(kRed.withAlpha(26), kRed.withAlpha(25)));
  upper->setLongTouchTime(1);

  hold({100, 80}, 0.35f);
  EXPECT_EQ(heard(), "lower long ended inside");
  // Held for 0.9 seconds, the upper button stays short of its own limit of 1, while the lower one
  // reported a long touch within 0.35.
  hold({100, 120}, 0.9f);
  EXPECT_EQ(heard(), "upper ended inside");
  upper->setTextureAndImageData(square());
  drag({100, 80}, {300, 80}, 1);
  EXPECT_EQ(heard(), "upper moved ended outside");
}

TEST_F(TouchWidgetTest, ATouchableArmatureAnswersInItsRectangleAndDragsOnlyWhenAllowed) {
  watchBehind();
  HBArmature* puppet = put(HBArmature::create(loadPuppet(), {-50, -50, 100, 100}), {300, 300});
  puppet->setTouchEventCallBack([this](HBArmature*, HBArmature::TouchEventType type) {
    note(nameOf(type, {"began", "long", "moved", "ended", "inside", "outside", "canceled"}));
  });
  tap({300, 500});
  hold({260, 260}, 0.45f);
  drag({300, 300}, {10, 300}, 1);
  EXPECT_EQ(heard(), "behind began long ended inside began ended outside");

  puppet->setDragAble(true);
  puppet->setNeedAdjustPostion(true);
  drag({300, 300}, {10, 300}, 1);
  EXPECT_EQ(heard(), "began moved ended inside");
  // Unlike the sprite, the armature is not put back on release; that takes the call to
  // adjustPostion.
  EXPECT_EQ(puppet->getPosition(), Vec2(10, 300));
  puppet->adjustPostion();
  EXPECT_TRUE(isNear(puppet->getPosition(), {100, 300}));

  puppet->setDebugMode(true);
  // The rectangle is relative to the puppet, now at (100, 300), so it covers 300 to 350 on both
  // axes and (325, 325) is its middle.
  puppet->setTouchRect({200, 0, 50, 50});
  EXPECT_TRUE(isNear(pixelAt({325, 325}), {180, 0, 0, 255}));
}

}  // namespace
}  // namespace game
