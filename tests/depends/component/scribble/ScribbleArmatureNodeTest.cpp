/*
 * Checks a painting canvas that takes the place of a bone's picture in a posed model. Each test
 * writes and loads a model with one bone, then hangs a canvas on it. The results are compared with
 * the picture the bone showed before, or with positions and colours worked out by hand.
 */
#include "Classes/depends/component/scribble/ScribbleArmatureNode.h"

#include "engine/input/InputDispatcher.h"
#include "engine/rig/Armature.h"
#include "tests/depends/component/scribble/PaintTest.h"

namespace game {
namespace {

class BoneCanvasTest : public PaintTest {
 protected:
  // A moved and scaled model whose one bone shows the map.
  void putModel(const std::string& bonePlacement) {
    // The same file name is written again for another pose, so the model loaded before has to go
    // first.
    armatures().unload("model.ExportJson");
    writeFile("model.ExportJson", R"({"name": "model", "clips": [], "bones": [{"name": "cheek", )" + bonePlacement +
                                      R"(, "displays": [{"picture": ")" + mapPicture() + R"("}]}]})");
    model_ = put(Armature::create("model.ExportJson", "model"), {300, 400});
    model_->setScale(2);
  }

  // As the tools do it.
  ScribbleArmatureNode* installCanvas(const std::string& brush) {
    auto* canvas = ScribbleArmatureNode::create(kCanvas);
    canvas->useTarget("map.png");
    canvas->useBrush(brush, BrushType::Replace);
    canvas->setArmatureTransform(model_->getNodeToWorldTransform());
    model_->getBone("cheek")->setDisplay(canvas);
    canvas->setBone(model_->getBone("cheek"));
    return canvas;
  }

  Armature* model_ = nullptr;
};

TEST_F(BoneCanvasTest, AStrokeRevealsTheTargetJustWhereTheBonesPictureWas) {
  for (const char* pose : {R"("at": [30, -50])", R"("at": [30, -50], "rotation": 25, "scale": [-1.2, 1])"}) {
    putModel(pose);
    runFrames();
    const Image asPicture = screenshot();
    installCanvas(squareBrush(12));
    runFrames();

    int heardBehind = 0;
    const RefPtr<TouchListener> behind = input().listenToTouches(2);
    behind->onBegan = [&](const Touch&) { return ++heardBehind > 0; };
    const Vec2 from{320, 280}, to{400, 330};
    drag(from, to);
    EXPECT_EQ(heardBehind, 1);

    const Image asPaint = screenshot();
    for (const Vec2& point : {from, (from + to) / 2.f, to})
      EXPECT_TRUE(isNear(asPaint.colorAt(point), asPicture.colorAt(point), 1)) << pose;
    // About 37 points off the stroke, whose brush reaches less than 20 even when doubled by the
    // model. The picture is not black here, so black afterwards means unpainted, not outside.
    const Vec2 besideStroke{330, 330};
    EXPECT_NE(asPicture.colorAt(besideStroke), kBlack);
    EXPECT_EQ(asPaint.colorAt(besideStroke), kBlack);
    model_->removeFromParent();
    runFrames();
  }
}

TEST_F(BoneCanvasTest, ANewCanvasCanBeCoatedWithOneDabThenFollowsItsBoneAndDrawsAlone) {
  putModel(R"("at": [30, -50])");
  ScribbleArmatureNode* canvas = installCanvas("map.png");
  // No frame has run yet, so the canvas still lies on the model's own position. The brush is as
  // large as the canvas, so one dab there covers it all.
  canvas->paint(model_->getPosition());
  EXPECT_EQ(paintedArea(canvas), Rect({0, 0}, kCanvas));
  EXPECT_TRUE(showsMap(canvas));

  model_->getBone("cheek")->setPosition({5, 10});
  runFrames();
  EXPECT_TRUE(isNear(canvas->getPosition(), {35, -40}));

  RenderTexture* portrait = RenderTexture::create({200, 200});
  // 35 + 15 and -40 + 80 put the canvas's centre at 50, 40 and so its corner at the portrait's
  // origin. Height 59.5 is then row 79 - 59 = 20.
  canvas->setPosition(canvas->getPosition() + Vec2(15, 80));
  portrait->capture(canvas);
  EXPECT_EQ(paintAt(portrait, {10.5f, 59.5f}), mapPixel(10, 20));
}

TEST_F(BoneCanvasTest, SkinDataPlacesTheCanvasOnItsBone) {
  putModel(R"("at": [30, -50], "scale": [2, 2])");
  ScribbleArmatureNode* canvas = installCanvas("map.png");
  // The bone's scale applies to the offset: 30 + 2 * 4 = 38 and -50 + 2 * 1 = -48. The skews are
  // in radians, 0.5 being 28.65 degrees, and the second one changes its sign.
  canvas->setSkinData({.position = {4, 1}, .skew = {0.5f, 0.25f}});
  runFrames();
  EXPECT_TRUE(isNear(canvas->getPosition(), {38, -48}));
  EXPECT_TRUE(isNear(canvas->getRotationSkew(), {28.65f, -14.32f}));

  canvas->setVisible(false);
  canvas->updateTransform();
  EXPECT_EQ(canvas->getScale(), 0);

  canvas->setBone(nullptr);
  canvas->updateArmatureTransform();
  EXPECT_EQ(timesLogged("bone can not be null"), 2);
  takeFailures();
}

}  // namespace
}  // namespace game
