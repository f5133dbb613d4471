/*
 * Builds small puppets from JSON text and painted pictures, poses them, and checks both the
 * coordinates they report and the pixels they draw. Each fixture writes its pictures and data to
 * files and loads one figure from them. The tests put that figure on the stage, change or play it,
 * and let frames run, because a clip moves on as frames pass. A stage coordinate in the checks is
 * the figure's stage position plus a place in its own space, so a figure at (300, 400) shows its
 * point (80, 80) at (380, 480).
 */
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/rig/Armature.h"
#include "engine/rig/Skeleton.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// A red body, a green head on it, and a blue arm that reaches to the right from a shoulder at (50, 80).
constexpr const char* kDoll = R"({"name": "doll", "bones": [
  {"name": "body", "at": [0, 50], "displays": [{"picture": "body.png"}]},
  {"name": "head", "parent": "body", "at": [0, 160], "displays": [{"picture": "head.png"}]},
  {"name": "arm", "parent": "body", "at": [50, 80], "z": -1, "displays": [{"picture": "arm.png", "at": [30, 0]}]}],
 "clips": [
  {"name": "bow", "seconds": 1, "tracks": {"body": {"rotation": [[0, 0], [1, 90, "linear"]]}}},
  {"name": "blink", "seconds": 0.5, "loop": true, "tracks": {"head": {"opacity": [[0, 1], [0.25, 0, "step"]]}}}]})";

class ArmatureTest : public EngineTest {
 protected:
  ArmatureTest() {
    // Pictures are centred on their displays. A bone's place counts from the armature's root, even
    // if it has a parent, so the body covers x -50 to 50 and y -50 to 150, the head is centred on
    // (0, 160) and the arm on (50 + 30, 80).
    writePicture("body.png", {100, 200}, kRed);
    writePicture("head.png", {40, 40}, kGreen);
    writePicture("arm.png", {80, 20}, kBlue);
    doll_ = Armature::create(writeFile("doll.ExportJson", kDoll), "doll");
  }

  // Held by the test, since the doll is also used before it is on the stage and after it has left.
  RefPtr<Armature> doll_;
};

TEST_F(ArmatureTest, IsPlacedByItsRootAndMeasuredByItsDisplays) {
  doll_->setPosition({300, 400});
  doll_->setScale(2);
  // The width runs from the body's left edge at -50 to the arm's tip at 120, the height from -50
  // to the head's top at 180. The scale does not enter into it.
  EXPECT_EQ(doll_->getContentSize(), Size(170, 230));
  // The root lies 50 points inside the left and lower edges of that box.
  EXPECT_TRUE(isNear(doll_->getAnchorInPoints(), {50, 50}));
  EXPECT_TRUE(isNear(doll_->getBoundingBox().origin, {200, 300}));
  EXPECT_TRUE(isNear(doll_->convertToNodeSpace({300, 400}), {0, 0}));

  // No frame has run yet.
  const Node* head = doll_->getDisplay("head");
  // A display has no parent node, yet its conversion passes through the bone and the armature: the
  // head's corner at (-20, 140), doubled and moved by (300, 400), is (260, 680).
  EXPECT_EQ(head->getParent(), nullptr);
  EXPECT_TRUE(isNear(head->convertToWorldSpace({0, 0}), {260, 680}));

  put(doll_.get(), {300, 400});
  EXPECT_TRUE(isNear(pixelAt({300, 690}), kGreen));
  // The two overlap here: the arm starts at 300 + 2 * 40 = 380 and the body ends at 400. The arm's
  // z of -1 puts it underneath.
  EXPECT_TRUE(isNear(pixelAt({390, 560}), kRed)) << "the arm lies behind";
  EXPECT_TRUE(isNear(pixelAt({500, 560}), kBlue));
}

TEST_F(ArmatureTest, ParentsCarryTheirChildrenAndABonesOwnPlacementAdds) {
  put(doll_.get(), {300, 400});
  Bone* head = doll_->getBone("head");
  head->setPosition({0, 20});
  head->setScale(0.5f);
  // Clip 0 is the bow. It does not loop, so after 1.5 seconds the doll still holds the last pose.
  doll_->play(0);
  runSeconds(1.5f);

  // The head stands 110 above the body's bone, and its own offset makes that 130. A clockwise
  // quarter turn lays this to the right, at (130, 50) in the armature. The bone's scale shrinks
  // the picture but not the offset.
  EXPECT_TRUE(isNear(centerOf(head->getDisplay()), {430, 450}));
  EXPECT_NEAR(head->getDisplay()->getWorldBounds().size.width, 20, 0.01f);
  EXPECT_TRUE(isNear(pixelAt({430, 450}), kGreen));
  // The arm now hangs around (30, -30), below the body, whose lower edge is at stage y 400.
  EXPECT_TRUE(isNear(pixelAt({330, 350}), kBlue));
}

TEST_F(ArmatureTest, ExchangedPicturesKeepTheirPlace) {
  put(doll_.get(), {300, 400});
  Bone* arm = doll_->getBone("arm");
  arm->getDisplay<Skin>()->setPicture("head.png");
  EXPECT_TRUE(isNear(centerOf(arm->getDisplay()), {380, 480}));

  Skin* skin = Skin::create();
  skin->setPicture("head.png");
  arm->setDisplay(skin);
  // This point is 15 above the arm's axis, so the old picture, 20 high, would miss it and the new
  // one, 40 high, covers it.
  EXPECT_TRUE(isNear(pixelAt({395, 495}), kGreen));

  arm->showDisplay(Bone::kNoDisplay);
  EXPECT_EQ(arm->getDisplay(), nullptr);
  EXPECT_TRUE(isNear(pixelAt({395, 495}), kBlack));
}

TEST_F(ArmatureTest, APictureThatIsWornSmallIsAveraged) {
  Image stripes(64, 64, kBlack);
  for (int row = 0; row < 64; row += 8)
    for (int column = 0; column < 64; ++column) stripes.at(column, row) = kWhite;
  put(doll_.get(), {300, 400});
  doll_->getDisplay<Skin>("head")->setPicture(writePicture("stripes.png", stripes));
  doll_->getBone("head")->setScale(0.125f);
  // Each drawn pixel covers eight rows of which one is white, and 255 / 8 is about 32. Picking
  // single rows would give black or white.
  EXPECT_TRUE(isNear(pixelAt({300, 560}), {32, 32, 32}));
}

TEST_F(ArmatureTest, AnotherNodeGetsItsBoneAtTheNextUpdateAndBeforeItsOwnPlacement) {
  put(doll_.get(), {300, 400});
  Bone* head = doll_->getBone("head");
  const RefPtr<Sprite> mask = Sprite::create("arm.png");
  head->setDisplay(mask);
  // The bone reaches a plain sprite only when the armature updates, so until then the sprite is at
  // its own origin.
  EXPECT_TRUE(isNear(centerOf(mask), {0, 0}));
  runFrames();
  EXPECT_TRUE(isNear(centerOf(mask), {0, 160})) << "its conversion stops at armature space";

  mask->setScale(0.25f);
  // The sprite's placement applies to the result of the bone's: 0.25 * 160 + 0.75 * 160 = 160, so
  // it shrinks around the head's place. Its width of 80 becomes 20, which ends at stage x 310.
  mask->setPosition(head->getSetup().position * 0.75f);
  runFrames();
  EXPECT_TRUE(isNear(pixelAt({308, 560}), kBlue));
  EXPECT_TRUE(isNear(pixelAt({313, 560}), kBlack));
}

TEST_F(ArmatureTest, ADisplayThatIsMovedAndDrawnAloneShiftsInArmatureSpace) {
  put(doll_.get(), {300, 400});
  doll_->play("bow");
  runSeconds(1);
  Node* head = doll_->getDisplay("head");  // now at (110, 50), on a turned bone
  // The shift follows the armature's axes and not the turned bone's, so the head goes to (150,
  // 150).
  head->setPosition(head->getPosition() + Vec2(40, 100));
  RenderTexture* picture = RenderTexture::create({200, 200});
  // Drawn alone, the head leaves out the doll's stage position, so the picture's coordinates are
  // those of the armature.
  picture->capture(head);
  EXPECT_TRUE(isNear(picture->toImage().colorAt({150, 150}), kGreen));
  EXPECT_EQ(picture->toImage().colorAt({110, 50}).a, 0);
}

TEST_F(ArmatureTest, MovementsLeaveOpacityAndVisibilityToTheGame) {
  put(doll_.get(), {300, 400});
  Node* head = doll_->getDisplay("head");
  head->setOpacity(128);
  doll_->getDisplay("arm")->setVisible(false);
  doll_->play("blink");
  runSeconds(0.1f);
  EXPECT_TRUE(isNear(pixelAt({300, 570}), {0, 128, 0}));
  EXPECT_TRUE(isNear(pixelAt({400, 480}), kBlack));
  // The track steps to 0 at 0.25 seconds. It multiplies what is drawn and leaves the node's own
  // opacity at 128.
  runSeconds(0.2f);
  EXPECT_TRUE(isNear(pixelAt({300, 570}), kBlack));
  EXPECT_EQ(head->getOpacity(), 128);

  head->runAction(act::fadeOut(0.1f));
  runSeconds(0.2f);
  EXPECT_EQ(head->getOpacity(), 128) << "a display is off stage";
  // Without a parent the display is not entered along with the doll, so its action waits until
  // this call.
  head->enter();
  runSeconds(0.2f);
  EXPECT_EQ(head->getOpacity(), 0);
}

TEST_F(ArmatureTest, ReportsMovementsToACallbackThatMayPlayAndRemoveItself) {
  put(doll_.get());
  std::string heard;
  doll_->setMovementCallback([&](Armature* doll, Armature::MovementEvent event, const std::string& movement) {
    // The new movement's start is not reported from inside play, so "bow1" is still written before
    // "blink0". The movement's name must stay readable after this call.
    if (event == Armature::MovementEvent::Complete) doll->play("blink");
    // The callback goes on to use its captures after this, so it must outlive its own removal.
    // Later rounds of the blink go unheard.
    if (event == Armature::MovementEvent::LoopComplete) doll->setMovementCallback(nullptr);
    heard += movement + std::to_string(static_cast<int>(event)) + " ";
  });
  doll_->play("bow");
  EXPECT_EQ(heard, "");
  runSeconds(3);
  EXPECT_EQ(heard, "bow0 bow1 blink0 blink2 ");

  // There are only clips 0 and 1. A wrong index is reported as one failure and leaves the current
  // movement alone.
  doll_->play(2);
  EXPECT_EQ(takeFailures().size(), 1u);
  EXPECT_EQ(doll_->getMovement(), "blink");
}

TEST_F(ArmatureTest, OutlivesItsFileAndMovesOnAfterACleanUp) {
  put(doll_.get())->play("bow");
  runSeconds(0.5f);
  doll_->removeFromParent();
  // The doll on hand must keep working without the cached data, while a new one can no longer be
  // made by name.
  armatures().unload("doll.ExportJson");
  runSeconds(1);
  textures().purgeUnused();
  EXPECT_EQ(doll_->getMovement(), "bow");

  put(doll_.get(), {300, 400});
  // The bow goes on from half way: 0.5 + 0.6 seconds complete it. A restart would leave the head
  // short of this place.
  runSeconds(0.6f);
  EXPECT_TRUE(isNear(pixelAt({415, 450}), kGreen));
  EXPECT_EQ(Armature::create("doll"), nullptr);
  EXPECT_EQ(takeFailures().size(), 1u);

  // A display may outlive its armature. It then has no bone to follow and falls back to its own
  // placement.
  const RefPtr<Node> orphan = doll_->getDisplay("head");
  doll_->removeFromParent();
  doll_.reset();
  runFrames();
  EXPECT_TRUE(isNear(centerOf(orphan), {0, 0}));
}

// A flag (red above green) at the tip of a blue pole, which bends, and a triangular foot.
constexpr const char* kAtlas =
    R"({"picture": "sheet.png", "regions": {"flag": [0, 0, 20, 40], "blue": [24, 4, 12, 32]}})";
// Attachments too are placed in the figure's space: the flag's centre at 120 puts its lower edge
// on the tip at 100. The pole's upper vertices follow both bones by half.
constexpr const char* kPole = R"({
 "bones": [{"name": "foot"}, {"name": "tip", "parent": "foot", "at": [0, 100]}],
 "slots": [{"name": "pole", "bone": "foot", "attachment": "pole"}, {"name": "flag", "bone": "tip", "attachment": "flag"},
           {"name": "foot", "bone": "foot", "attachment": "foot"}],
 "skins": {
  "default": {
   "flag": {"flag": {"region": "flag", "at": [0, 120]}},
   "foot": {"foot": {"region": "blue", "vertices": [[-40, -40], [40, -40], [0, 0]], "uvs": [[0, 1], [1, 1], [0.5, 0]],
                     "triangles": [0, 1, 2]}},
   "pole": {"pole": {"region": "blue", "vertices": [[-5, 0], [5, 0], [-5, 100], [5, 100]],
                     "uvs": [[0, 1], [1, 1], [0, 0], [1, 0]], "triangles": [0, 1, 2, 2, 1, 3],
                     "weights": [{"foot": 1}, {"foot": 1}, {"foot": 0.5, "tip": 0.5}, {"foot": 0.5, "tip": 0.5}]}}},
  "plain": {"flag": {"flag": {"region": "blue", "at": [0, 120]}}}},
 "clips": [{"name": "still", "seconds": 1, "tracks": {}},
           {"name": "lean", "seconds": 1, "tracks": {"tip": {"x": [[0, 100]]}}}]})";

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    Image sheet(40, 40, kBlue);
    // The flag's region takes the left columns. The blue region keeps 4 pixels away from them and
    // from the sheet's edges.
    for (int row = 0; row < 40; ++row)
      for (int column = 0; column < 20; ++column) sheet.at(column, row) = row < 20 ? kRed : kGreen;
    writePicture("sheet.png", sheet);
    pole_ = put(Skeleton::create(writeFile("pole.json", kPole), writeFile("pole.atlas", kAtlas)), {300, 400});
  }

  Skeleton* pole_;
};

TEST_F(SkeletonTest, DrawsRegionsMeshesAndSkinnedMeshes) {
  pole_->play("lean", true);
  EXPECT_TRUE(isNear(pixelAt({400, 530}), kRed));
  EXPECT_TRUE(isNear(pixelAt({400, 510}), kGreen));
  // At half height the pole has moved by a quarter of the tip's 100, so it is 25 to the right.
  EXPECT_TRUE(isNear(pixelAt({325, 450}), kBlue)) << "the pole's top goes half as far as the tip";
  EXPECT_TRUE(isNear(pixelAt({300, 450}), kBlack));
  EXPECT_TRUE(isNear(pixelAt({325, 365}), kBlue));
  // The foot narrows towards its top: 10 below it, it reaches only 10 to each side, and this point
  // is 25 out.
  EXPECT_TRUE(isNear(pixelAt({325, 390}), kBlack));
  // Corner 0 is the upper left one and corner 3 the lower right.
  EXPECT_TRUE(isNear(pole_->findSlot("flag")->getCorners()[0], {90, 140}));
  EXPECT_TRUE(isNear(pole_->findSlot("foot")->getCorners()[3], {40, -40}));
}

TEST_F(SkeletonTest, ASlotCanBeFlippedOrGivenAnotherSkinsAttachment) {
  Slot* flag = pole_->findSlot("flag");
  flag->setFlippedY(true);
  EXPECT_TRUE(isNear(pixelAt({300, 530}), kGreen));
  flag->setAttachment(pole_->findSkin("plain")->find("flag", "flag"));
  EXPECT_TRUE(isNear(pixelAt({300, 530}), kBlue));
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheRoundToEndAndGlidesIn) {
  const auto flagX = [&] { return pole_->findSlot("flag")->getCorners()[0].x; };
  pole_->queue("still", true);
  runSeconds(1.5f);
  // This animation is already playing, so asking again adds no round that would hold up the next
  // one.
  pole_->queue("still", true);
  pole_->queue("lean", true);
  runSeconds(0.4f);
  EXPECT_EQ(pole_->getAnimation(), "still");
  runSeconds(0.2f);
  EXPECT_EQ(pole_->getAnimation(), "lean");
  // The left corner travels from -10 to 90. Shortly after the change at 2 seconds it is in
  // between, as the poses blend.
  EXPECT_NEAR(flagX(), 40, 20);
  runSeconds(3);
  EXPECT_NEAR(flagX(), 90, 0.01f);
}

}  // namespace
}  // namespace engine
