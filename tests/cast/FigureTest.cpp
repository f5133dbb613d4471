/*
 * Checks that pictures put on an animated figure's bones stay where they belong. One test binds a
 * rendered picture to a bone and follows it through the animation, measuring its distance from the
 * brow. The other dresses four models from numbered picture files, compares the necklace's size
 * and place with those on the portrait, and saves one picture of the line-up. Both start from the
 * same armature, and a single scale links the portrait's measures to the figure's.
 */
#include "Classes/component/depends/GameHelper.h"
#include "engine/rig/Armature.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

constexpr float kHeadScale = 0.23f;
// The items that the portrait and the figure share, by the figure's bone and the items' folder.
constexpr std::pair<const char*, const char*> kSharedItems[] = {{"hair_1", "hair"},
                                                                {"headwear_1", "headwear"},
                                                                {"necklace_1", "necklace"},
                                                                {"earings_1", "earings"},
                                                                {"h_eye_1", "h_eye"}};

class FigureTest : public EngineTest {
 protected:
  Armature* putFigure(Vec2 position) {
    return put(Armature::create("animation/dress/kwol_dressup.ExportJson", "kwol_dressup"), position);
  }

  // Only the frame of the sprite already on the bone is exchanged, so the bone must have a sprite
  // as its display.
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
  // The middle of the 512 by 512 picture, measured from the brow. It may hardly change while both
  // points move.
  const auto offset = [&] { return transformPoint(makeUp->getNodeToParentTransform(), {256, 256}) - face(); };
  const Vec2 restingFace = face(), restingOffset = offset();
  float travel = 0;
  for (int step = 0; step < 16; ++step) {
    runSeconds(0.4f);
    EXPECT_TRUE(isNear(offset(), restingOffset, 0.2f));
    travel = std::max(travel, glm::distance(face(), restingFace));
  }
  // Without real movement the checks above would pass on a figure that stands still.
  EXPECT_GT(travel, 3);
}

TEST_F(FigureTest, EveryModelWearsItemsOfEveryCategory) {
  // Small enough for the four to stand side by side on the picture, like a line-up on the concept sheet.
  constexpr float kLineUpScale = 0.62f;
  put(ColorLayer::create(Color{255, 246, 230, 255}));
  for (int model = 1; model <= 4; ++model) {
    // The figures stand 155 apart, at x = 93, 248, 403 and 558.
    Armature* figure = putFigure({model * 155 - 62, 500});
    figure->setScale(kLineUpScale);
    show(*figure, "f_model", format("content/dress/model/model%d_1.png", model));
    figure->getDisplay("f_close_eye1")->setOpacity(0);
    figure->getBone("dress_1")->showDisplay(Bone::kNoDisplay);
    figure->getBone("necklace_1")->setScale(0.7f);
    figure->getBone("necklace_1")->setPosition({-2, 19});
    // The model's number also picks the picture, so model 2 wears content/dress/top/2.png on the
    // bone top_1.
    for (const char* category : {"top", "bottom", "coat", "shoes", "accessories"})
      show(*figure, format("%s_1", category), format("content/dress/%s/%d.png", category, model));
    for (const auto& [bone, folder] : kSharedItems)
      show(*figure, bone, format("content/makeup/%s/%d.png", folder, model));
    runFrames();

    // The necklace's picture is 300 wide on the portrait, where it hangs straight below the face.
    const float headScale = kHeadScale * kLineUpScale;
    const Rect necklace = figure->getDisplay("necklace_1")->getWorldBounds();
    // The combined scale is 0.23 * 0.62 = 0.1426, so the necklace must be about 42.8 wide and hang
    // about 35.7 below the brow.
    EXPECT_NEAR(necklace.size.width, 300 * headScale, 0.5f);
    EXPECT_TRUE(isNear(necklace.center(), centerOf(figure->getDisplay("f_brow")) - Vec2{0, 250 * headScale}, 0.2f));
  }
  saveShot("cast/figures");
}

}  // namespace
}  // namespace game
