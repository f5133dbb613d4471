#include "Classes/component/depends/GameHelper.h"
#include "engine/rig/Armature.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

constexpr float kHeadScale = 0.23f;

class FigureTest : public EngineTest {
 protected:
  Armature* putFigure(Vec2 position) {
    return put(Armature::create("animation/dress/kwol_dressup.ExportJson", "kwol_dressup"), position);
  }

  static void show(Armature& figure, const std::string& bone, const std::string& picture) {
    figure.getDisplay<Sprite>(bone)->setFrame(Sprite::create(picture)->getFrame());
  }
};

TEST_F(FigureTest, RenderedMakeUpStaysOnTheFaceWhileSheSways) {
  Armature* figure = putFigure({340, 500});
  Sprite* makeUp = Sprite::create(writePicture("make.png", {512, 512}, Color{255, 0, 0, 255}));
  GameHelper::changeSkinWithScale(figure, "make", makeUp, kHeadScale);
  figure->play(0);
  runFrames();

  const auto face = [&] { return transformPoint(figure->getBone("f_brow")->getNodeToArmatureTransform(), {0, 0}); };
  const auto offset = [&] { return transformPoint(makeUp->getNodeToParentTransform(), {256, 256}) - face(); };
  const Vec2 restingFace = face(), restingOffset = offset();
  float travel = 0;
  for (int step = 0; step < 16; ++step) {
    runSeconds(0.4f);
    EXPECT_TRUE(isNear(offset(), restingOffset, 0.2f));
    travel = std::max(travel, glm::distance(face(), restingFace));
  }
  EXPECT_GT(travel, 3);
}

TEST_F(FigureTest, EveryModelWearsItemsOfEveryCategory) {
  for (int model = 1; model <= 4; ++model) {
    Armature* figure = putFigure({model * 150 - 45, 480});
    show(*figure, "f_model", format("content/dress/model/model%d_1.png", model));
    figure->getDisplay("f_close_eye1")->setOpacity(0);
    figure->getBone("dress_1")->showDisplay(Bone::kNoDisplay);
    figure->getBone("necklace_1")->setScale(0.7f);
    figure->getBone("necklace_1")->setPosition({-2, 19});
    for (const char* category : {"top", "bottom", "coat", "shoes", "accessories"})
      show(*figure, format("%s_1", category), format("content/dress/%s/%d.png", category, model));
    for (const char* category : {"hair", "headwear", "necklace", "earings"})
      show(*figure, format("%s_1", category), format("content/makeup/%s/%d.png", category, model));
    runFrames();

    // The necklace's picture is 300 wide on the portrait, where it hangs straight below the face.
    const Rect necklace = figure->getDisplay("necklace_1")->getWorldBounds();
    EXPECT_NEAR(necklace.size.width, 300 * kHeadScale, 0.5f);
    EXPECT_TRUE(isNear(necklace.center(), centerOf(figure->getDisplay("f_brow")) - Vec2{0, 250 * kHeadScale}, 0.2f));
  }
  saveShot("cast/figures");
}

}  // namespace
}  // namespace game
