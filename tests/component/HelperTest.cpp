/*
 * Exercises three helper classes with overlapping duties, covering screen locks, delayed calls,
 * random numbers, texts, captures, touches and bones, and then a fourth that changes the pictures
 * on a skeleton's slots. The tests put nodes on a 640 by 1136 stage, simulate touches or let time
 * pass, and compare either the notes that callbacks left or the colours of single pixels. Reading
 * the notes also empties them, so each check sees just what happened since the last one. Coloured
 * halves reveal a picture that is upside down, and files that a layout or atlas names must be
 * written before it is loaded.
 */
#include <gmock/gmock.h>

#include <set>

#include "Classes/component/depends/GameHelper.h"
#include "Classes/component/depends/UtilSet.h"
#include "Classes/component/helper/GXHelper.h"
#include "Classes/component/helper/OssixUtils.h"
#include "engine/render/TextureCache.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/WidgetTest.h"

namespace game {
namespace {

using TouchType = Widget::TouchEventType;

class HelperTest : public WidgetTest {
 protected:
  HelperTest() : WidgetTest({640, 1136}) {}

  void noteTouch(TouchType type) { note(nameOf(type, {"began", "moved", "ended", "canceled"})); }
  UtilSet::NodeCallback noteNodeTouches() {
    return [this](Node*, TouchType type) { noteTouch(type); };
  }
  // A blue layer whose middle is a square, red above and green below.
  Node* putScenery() {
    // The square is 100 by 100 and sits in the middle of the stage, so captures can be checked by
    // points just above and below their own middle.
    Node* layer = put(ColorLayer::create(kBlue));
    Node* middle = Sprite::create(halves(kRed, kGreen));
    middle->setPosition(visibleSize().center());
    layer->addChild(middle);
    return layer;
  }
  template <class Roll>
  static auto outcomesOf(Roll roll) {
    std::set<decltype(roll())> outcomes;
    // The set keeps each distinct result once and in order, so its ends are the smallest and
    // largest. With 600 equally likely values, 10000 rolls miss a given one about once in 17
    // million runs.
    for (int i = 0; i < 10000; ++i) outcomes.insert(roll());
    return outcomes;
  }

  GameHelper& game_ = *GameHelper::getInstance();
  UtilSet& util_ = *UtilSet::getInstance();
  GXHelper& gx_ = *GXHelper::getInstance();
};

TEST_F(HelperTest, LocksSwallowTouchesAndOnlyThoseOfUtilSetStack) {
  Sprite* target = put(Sprite::create(square()), {100, 100});
  UtilSet::addNodeEvent(target, noteNodeTouches());
  // The number is the count of locks left after two calls of lock: UtilSet stacks them, the other
  // two hold one at most.
  const struct {
    void (*lock)(), (*unlock)();
    int locks;
  } kinds[] = {{GameHelper::lockScreen, GameHelper::unLockScreen, 1},
               {UtilSet::lockScreen, UtilSet::unlockScreen, 2},
               {GXHelper::lockScreen, GXHelper::unlockScreen, 1}};
  for (const auto& [lock, unlock, locks] : kinds) {
    // An unlock without a lock must do nothing, or the counts below would start too low.
    unlock();
    lock();
    lock();
    for (int left = locks; left > 0; --left) {
      EXPECT_EQ(ScreenLock::count(), left);
      tap(target);
      unlock();
    }
    tap(target);
    // Only the last tap is heard, since those made under a lock were swallowed.
    EXPECT_EQ(heard(), "began ended");
  }

  GameHelper::lockScreen();
  // One helper's unlock must not release a lock that another helper holds. Replacing the scene
  // does release it.
  UtilSet::unlockScreen();
  EXPECT_EQ(ScreenLock::count(), 1);
  director().replaceScene(Scene::create());
  runFrames();
  EXPECT_EQ(ScreenLock::count(), 0);
}

TEST_F(HelperTest, DelayedCallsOutlastTheSceneButNotTheirOwner) {
  Node* owner = put(Node::create());
  // This node is never part of the scene. The reference held here keeps it alive when the scene
  // goes, so its call still comes, while owner is destroyed with the scene and takes its three
  // calls along.
  const RefPtr<Node> survivor = Node::create();
  // The generic parameter list lets one lambda fit the callback type of every helper, whatever
  // arguments it passes.
  const auto noting = [this](const char* name) { return [=, this](auto...) { note(name); }; };
  game_.delayToDo(0.5f, noting("a"));
  game_.delayToDo(0.5f, noting("b"), survivor);
  util_.delayInvoked(0.5f, noting("c"));
  gx_.delayInvoked(0.5f, noting("d"));
  game_.delayToDo(0.5f, noting("orphan"), owner);
  util_.delayInvoked(0.5f, noting("orphan"), owner);
  gx_.delayInvoked(0.5f, noting("orphan"), owner);
  director().replaceScene(Scene::create());
  runSeconds(0.45f);
  EXPECT_EQ(heard(), "");
  runSeconds(2);
  EXPECT_EQ(heard(), "a b c d");
}

TEST_F(HelperTest, RandomNumbersCoverExactlyTheirRanges) {
  EXPECT_EQ(outcomesOf([] { return GameHelper::getRandNum(1, 3); }), (std::set{1, 2, 3}));
  EXPECT_EQ(outcomesOf([] { return UtilSet::random(-1, 0); }), (std::set{-1, 0}));
  // The chance is a fraction from 0 to 1, not a percentage: 0 never happens and 1 always does.
  EXPECT_EQ(outcomesOf([] { return UtilSet::percentToDo(0) || !UtilSet::percentToDo(1); }), std::set{false});
  // The upper bound limits the whole part only. Six whole numbers, 5 to 10, times a hundred
  // fractions make 600 values, and the largest is 10.99.
  const auto pauses = outcomesOf([] { return UtilSet::randomF(5, 10, 2); });
  EXPECT_EQ(pauses.size(), 600u);
  EXPECT_FLOAT_EQ(*pauses.begin(), 5);
  EXPECT_FLOAT_EQ(*pauses.rbegin(), 10.99f);

  int last = 0;
  const auto differsFromLast = [&] {
    // This overload gives 0 to 3 and never the same number twice running. With a single choice it
    // has to repeat 0.
    const int next = game_.getRandNum(4);
    return std::exchange(last, next) != next && next < 4;
  };
  EXPECT_EQ(outcomesOf(differsFromLast), std::set{true});
  EXPECT_EQ(outcomesOf([&] { return game_.getRandNum(1); }), std::set{0});

  // With the bounds reversed, the helper logs the failed check and returns the first bound.
  EXPECT_EQ(GXHelper::randomI(3, 2), 3);
  EXPECT_EQ(timesLogged("Assert failed: 最小值大于最大值错误"), 1);
  takeFailures();
}

TEST_F(HelperTest, DatesAndTexts) {
  const char* pattern = "%d-%02d-%02d %02d:%02d:%02d";
  // The first argument is in milliseconds and the second is the time zone in hours. The leap day
  // of 2000 also tests the 400-year rule.
  EXPECT_EQ(UtilSet::convertToDateFormat(UtilSet::convertToDate(951782400000, 0), pattern), "2000-02-29 00:00:00");
  clock().setCalendarSeconds(1'735'660'923.5);
  // The clock stands at 16:02:03 UTC on the last day of 2024, so the text shows that the current
  // time is given for UTC+8.
  EXPECT_EQ(UtilSet::getCurrentTimeFormat(pattern), "2025-01-01 00:02:03");
  EXPECT_EQ(UtilSet::currentTimeMillisString(), "1735660923500");
  // Days are counted from 0 on the first day of year 1, which makes 1 January 1970 day 719162.
  EXPECT_EQ(UtilSet::absDay(UtilSet::convertToDate(0, 8)), 719162);
  // A result that is too long is cut after 63 characters.
  EXPECT_EQ(UtilSet::convertToDateFormat({}, "%100d").size(), 63u);

  EXPECT_EQ(UtilSet::split("a;;b;", ";"), (TextList{"a", "", "b", ""}));
  // Each character of the second and third argument is an edge of its own. The nearest opening
  // edge before the closing one counts, so the text starts after the square bracket and not after
  // the round one.
  EXPECT_EQ(GXHelper::splitEdges("a(b[cd]e", "([", "]"), "cd");
  EXPECT_EQ(GXHelper::splitEdges("cd]", "[", "]") + GXHelper::splitEdges("][cd", "[", "]"), "");
  EXPECT_THAT(GXHelper::randomUUID(true), testing::MatchesRegex("[a-z]{8}(-[a-z]{4}){3}-[a-z]{12}"));
}

TEST_F(HelperTest, APhotoIsSavedAndShownUpright) {
  ScriptedHost host(scratchFolder());
  Node* frame = put(Node::create());
  frame->setContentSize({320, 480});
  Node* scenery = putScenery();
  const Sprite* photo = GameHelper::takePhoto({scenery}, {320, 480}, true, frame);
  EXPECT_EQ(host.alerts(), TextList{"Save Successfully!"});
  const Image saved = Image::load(host.photos().at(0)).value();
  // The photo is saved at twice the requested size, so its middle is at (320, 480).
  EXPECT_EQ(saved.size(), Size(640, 960));
  EXPECT_TRUE(isNear(saved.colorAt({320, 505}), kRed, 8));
  EXPECT_TRUE(isNear(saved.colorAt({320, 455}), kGreen, 8));

  // The scenery has to go first, so that the pixels below can come only from the photo in its
  // frame.
  scenery->removeFromParent();
  runFrames();
  // Fitting 640 into 320 takes a scale of 0.5, and the photo is shown one hundredth larger than
  // that.
  EXPECT_FLOAT_EQ(photo->getScale(), 0.505f);
  EXPECT_TRUE(isNear(pixelAt({160, 250}), kRed));
  EXPECT_TRUE(isNear(pixelAt({160, 230}), kGreen));
}

TEST_F(HelperTest, AMailStartsOnlyWhenItsPictureWasWritten) {
  ScriptedHost host(scratchFolder() + "no/such/folder");
  GameHelper::sendEmail(putScenery(), {200, 200});
  EXPECT_EQ(host.alerts(), TextList{"Save Failed!"});
  EXPECT_EQ(host.mails(), TextList{});

  // Only the folder differs from the first attempt, so the failed write alone kept the mail from
  // starting.
  host.storageRoot = scratchFolder();
  GameHelper::sendEmail(putScenery(), {200, 200});
  EXPECT_TRUE(host.mails().at(0).ends_with("||" + scratchFolder() + "Brizzo.png"));
  EXPECT_TRUE(isNear(Image::load("Brizzo.png")->colorAt({100, 120}), kRed));
}

TEST_F(HelperTest, ACaptureFillsItsPictureAndLeavesTheNodesAsTheyWere) {
  Node* scenery = putScenery();
  scenery->setPosition({7, 9});
  scenery->setScaleXY({2, 3});
  const Transform before = scenery->getNodeToParentTransform();
  const Image covering = UtilSet::captureScreen({scenery}, {320, 480})->toImage();
  // The layer is scaled by 320 / 640 = 0.5, the larger of the two ratios, whatever its own
  // position and scale. The square then reaches from 215 to 265, so 260 is red and 270 is already
  // blue.
  EXPECT_TRUE(isNear(covering.colorAt({160, 260}), kRed));
  for (const Vec2 point : {Vec2(160, 270), Vec2(1, 1), Vec2(319, 479)})
    EXPECT_TRUE(isNear(covering.colorAt(point), kBlue));
  // With true the content is not shrunk to that fit, and the square reaches beyond 270.
  EXPECT_TRUE(isNear(GXHelper::captureScreen({scenery}, {320, 480}, true)->toImage().colorAt({160, 270}), kRed));
  EXPECT_EQ(scenery->getNodeToParentTransform(), before);
}

TEST_F(HelperTest, AScaledCopyShowsUprightAndStaysOnItsBone) {
  Sprite* original = Sprite::create(halves(kBlue, kGreen));
  original->setPosition({5, 5});
  EXPECT_EQ(GXHelper::getScaleSprite(original, 0.5f)->getContentSize(), Size(50, 50));
  EXPECT_EQ(original->getPosition(), Vec2(5, 5));

  Armature* puppet = put(Armature::create(loadPuppet()), {300, 300});
  GameHelper::changeSkinWithScale(puppet, "no such bone", original, 0.25f);
  // The copy is 200 wide and the skin's scale brings it to 50, so around the bone at (500, 300) it
  // ends at 525. That is why 530 is black.
  GameHelper::changeSkinWithScale(puppet, "empty", GameHelper::getScaleSprite(original, 2), 0.25f);
  runFrames();
  EXPECT_TRUE(isNear(pixelAt({480, 320}), kBlue));
  EXPECT_TRUE(isNear(pixelAt({520, 280}), kGreen));
  EXPECT_TRUE(isNear(pixelAt({530, 280}), kBlack));
}

TEST_F(HelperTest, PlainNodesAndBonesTakeTouchesWhileShown) {
  Armature* puppet = put(Armature::create(loadPuppet()), {300, 300});
  UtilSet::addBoneEvent(puppet, "hat", noteNodeTouches());
  // These taps are ten points apart and just one is heard, so the edge of the hat's touch area
  // lies between them.
  tap({375, 500});
  tap({365, 500});
  EXPECT_EQ(heard(), "began ended");
  puppet->setVisible(false);
  tap({365, 500});
  EXPECT_EQ(heard(), "");

  GXHelper::addBoneEvent(&stage(), puppet, "hat",
                         [this](GXHelper::_EventParams event) { note(event.getRef()->getName()); });
  // The puppet is still hidden, yet this kind of listener answers, and farther from the hat's
  // middle. It is called for both the press and the release, hence two notes.
  tap({395, 595});
  EXPECT_EQ(heard(), "hat hat");

  Sprite* piece = put(Sprite::create(square()), {100, 100});
  UtilSet::addNodeMoveEvent(piece, noteNodeTouches());
  drag({110, 110}, {210, 110}, 1);
  EXPECT_EQ(heard(), "began moved ended");
  // The piece moves by the finger's distance and keeps the grip, so it ends at (200, 100) and not
  // under the finger at (210, 110).
  EXPECT_EQ(piece->getPosition(), Vec2(200, 100));
}

TEST_F(HelperTest, BulkCallbacksStopAtTheOutermostMatch) {
  // Writes the picture that the button in the layout below names.
  square();
  Widget* root = put(UtilSet::loadWidgetFromJson(writeFile("panel.json", R"({"nodes": [
    {"type": "panel", "name": "panel", "size": [300, 300], "at": [150, 150], "touchable": true, "children": [
      {"type": "button", "name": "button", "picture": "square_255_0_0.png", "at": [50, 50]}]}]})")));
  const auto noteAs = [this](const std::string& how) {
    return [=, this](Widget* sender, TouchType type) {
      if (type == TouchType::ENDED) note(how + sender->getName());
    };
  };
  UtilSet::setButtonsEvent(root, noteAs("buttons:"));
  // The panel is itself a widget, so the search ends there and the button keeps its own callback.
  // The search for buttons passed the panel because it is none.
  UtilSet::setWidgetsEvent(root, noteAs("widgets:"));
  tap({50, 50});
  tap({250, 250});
  // The result is null because the panel is not a button, but the callback is still set on it and
  // replaces the earlier one.
  EXPECT_FALSE(UtilSet::findViewByName<Button>(root, "panel", noteAs("named:")));
  tap({250, 250});
  EXPECT_EQ(heard(), "buttons:button widgets:panel named:panel");
}

TEST_F(HelperTest, MarginsFollowAWidgetsMoves) {
  constexpr float kKeep = GXHelper::kKeepMargin;
  Widget* widget = put(Widget::create());
  GXHelper::widgetMarginTo(widget, 1, 2, kKeep, 4);
  // The kept sides stay at 1 and 4, the top grows from 2 to 12 and the right side from 0 to 3.
  GXHelper::widgetMarginBy(widget, kKeep, 10, 3, kKeep);
  widget->runAction(GXHelper::widgetMoveBy(widget, 0.2f, {10, 20}));
  EXPECT_EQ(widget->getMargin(), (Margin{1, 12, 3, 4}));
  runSeconds(0.3f);
  // Moving right by 10 adds to the left margin and takes from the right one. Moving up by 20 adds
  // to the bottom and takes from the top.
  EXPECT_EQ(widget->getMargin(), (Margin{11, -8, -7, 24}));
  // A move of no duration changes the margins at once, before another frame runs.
  widget->runAction(GXHelper::widgetMoveBy(widget, 0, {-10, -20}));
  EXPECT_EQ(widget->getMargin(), (Margin{1, 12, 3, 4}));
  runFrames(2);
  EXPECT_TRUE(isNear(widget->getPosition(), {0, 0}));
}

TEST_F(HelperTest, BonesChangeTheirSkinsAndMovementsPlayInSequence) {
  Armature* puppet = put(Armature::create(loadPuppet()), {300, 300});
  EXPECT_TRUE(GXHelper::changeBoneSkin(puppet, "hat", square(kGreen)));
  EXPECT_TRUE(GXHelper::changeBoneSkin(puppet, "empty", square(kBlue)));
  EXPECT_FALSE(GXHelper::changeBoneSkin(puppet, "no such bone", square()));
  GXHelper::hideBone(puppet, "body");
  runFrames();
  EXPECT_TRUE(isNear(pixelAt({300, 500}), kGreen));
  EXPECT_TRUE(isNear(pixelAt({500, 300}), kBlue));
  EXPECT_TRUE(isNear(pixelAt({300, 300}), kBlack));

  // The list of names has no count, so it must end with the marker. The sequence stays on idle,
  // and the second nod is not reached.
  gx_.sequenceAniamtions(puppet, "nod", "bow", "idle", "nod", GXHelper::kSequenceEnd);
  for (int i = 0; i < 4; ++i) {
    note(puppet->getMovement());
    runSeconds(0.25f);
  }
  EXPECT_EQ(heard(), "nod bow idle idle");
}

TEST_F(HelperTest, DebuggingAidsWorkOnlyInDebugMode) {
  Sprite* piece = put(Sprite::create(square()), {300, 600});
  piece->setName("piece");
  for (const bool debugging : {false, true}) {
    gx_.setDebugModel(debugging);
    gx_.debugRect({10, 20, 30, 40});
    gx_.debugEnter({500, 100}, &stage(), [this] { note("entered"); });
    gx_.debugPosition(piece, {300, 600});
    gx_.debugScale(piece, 0.25f);
    // Drags the rectangle by 5, which turns its x from 10 into 15.
    drag({20, 30}, {25, 30}, 1);
    tap({460, 60});
    // The tap falls on the left half of the piece, which takes one step of 0.25 off its scale.
    tap({265, 600});
    drag({300, 600}, {300, 610}, 1);
    EXPECT_EQ(heard(), debugging ? "entered" : "");
    // The loop's flag doubles as the expected count: no line in the first round, exactly one in
    // the second.
    for (const char* line : {"Rect(15.0, 20.0, 30.0, 40.0);", "scaleX:0.750000", "piece: Vec2(0.00f, 10.00f)"})
      EXPECT_EQ(timesLogged(line), debugging) << line;
  }
}

// A skeleton at (300, 300) with three slots from a red atlas: a square, a diamond to its right and a mesh above it.
class OssixUtilsTest : public WidgetTest {
 protected:
  OssixUtilsTest() {
    // The atlas below refers to this picture by its file name, so it has to exist before the
    // skeleton is created.
    square();
    writeFile("doll.atlas", R"({"picture": "square_255_0_0.png", "regions": {"all": [0, 0, 100, 100]}})");
    writeFile("doll.json", R"({"bones": [{"name": "root"}], "clips": [], "slots": [
      {"name": "face", "bone": "root", "attachment": "face"}, {"name": "gem", "bone": "root", "attachment": "gem"},
      {"name": "cape", "bone": "root", "attachment": "cape"}], "skins": {
      "default": {"face": {"face": {"region": "all"}}, "gem": {"gem": {"region": "all", "at": [200, 0], "rotation": 45}},
        "cape": {"cape": {"region": "all", "vertices": [[0, 300], [100, 300], [0, 200]],
                          "uvs": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1, 2]}}},
      "party": {"face": {"face": {"region": "all", "at": [-200, 0]}}}}})");
    doll_ = put(Skeleton::create("doll.json", "doll.atlas"), {300, 300});
  }

  Skeleton* doll_;
};

TEST_F(OssixUtilsTest, ShowsPicturesAndRenderTexturesUprightInOneSlotOnly) {
  const std::string picture = halves(kGreen, kBlue);
  OssixUtils::changeDisplay(doll_, "cape", picture);
  // The mesh is a triangle with corners at (300, 600), (400, 600) and (300, 500), and both points
  // lie inside it, one near the top and one lower down.
  EXPECT_TRUE(isNear(pixelAt({310, 590}), kGreen));
  EXPECT_TRUE(isNear(pixelAt({310, 530}), kBlue));

  Texture* drawn = GXHelper::captureScreen({Sprite::create(picture)}, {100, 100}, true)->getTexture();
  // A rendered texture and a loaded picture go in through different functions, and both must show
  // green on top.
  OssixUtils::changeDisplayByRendertextrure(doll_, "face", drawn);
  EXPECT_TRUE(isNear(pixelAt({300, 340}), kGreen));
  OssixUtils::changeDisplay(doll_, "face", picture);
  EXPECT_TRUE(isNear(pixelAt({300, 340}), kGreen));
  // The gem uses the same atlas region as the face and must keep its red picture.
  EXPECT_TRUE(isNear(pixelAt({500, 300}), kRed));
}

TEST_F(OssixUtilsTest, KeepsAReplacedTextureUntilItIsCleared) {
  // The weak pointer doesn't keep the texture alive, so it shows whether the helper still holds
  // it. Purging frees it only after the helper has let go.
  const WeakPtr<Texture> texture = textures().load(square(kGreen));
  OssixUtils::changeDisplay(doll_, "face", texture);
  OssixUtils::changeDisplay(doll_, "face", square(kBlue));
  runFrames();
  textures().purgeUnused();
  EXPECT_TRUE(texture);
  OssixUtils::clearDisplayTexs();
  textures().purgeUnused();
  EXPECT_FALSE(texture);
}

TEST_F(OssixUtilsTest, HitTestsTheAttachmentThatASlotShows) {
  const auto hits = [this](const char* slot, Vec2 point) {
    return OssixUtils::isPointInSlot(doll_->findSlot(slot), point);
  };
  EXPECT_TRUE(hits("face", {49, 49}));
  EXPECT_FALSE(hits("face", {50, 50}));
  // Turned by 45 degrees, the square reaches 70.7 from its middle at x = 200, so it begins at
  // 129.3. The corners of the unturned square, such as (150, 50), lie outside.
  EXPECT_TRUE(hits("gem", {135, 0}));
  EXPECT_FALSE(hits("gem", {150, 50}) || hits("gem", {250, -50}));

  OssixUtils::changeSkin(doll_, "party", "face");
  EXPECT_TRUE(hits("face", {-200, 0}));
  // An unknown skin, an unknown slot and a skin with nothing for the slot are each logged and
  // leave the doll as it was.
  OssixUtils::changeSkin(doll_, "beach", "face");
  OssixUtils::changeSkin(doll_, "party", "tail");
  OssixUtils::changeSkin(doll_, "party", "gem");
  EXPECT_EQ(timesLogged("not found"), 3);
  EXPECT_TRUE(hits("gem", {200, 0}));
}

}  // namespace
}  // namespace game
