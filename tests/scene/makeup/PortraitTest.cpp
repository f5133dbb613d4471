/*
 * Checks the portrait's pictures without the makeup scene: the fixture builds background, armature
 * and counter, and `wear` swaps the picture on a bone. One test looks at rendered pixels, another
 * compares the alpha of hair and head pictures point by point, and the last reads the tool table
 * and checks the sizes of what is painted.
 */
#include <map>

#include "Classes/util/CSVParse.h"
#include "engine/platform/Files.h"
#include "engine/rig/Armature.h"
#include "engine/rig/Skin.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

constexpr int kModelCount = 4;
constexpr Vec2 kOrigin{320, 540};

std::string item(const std::string& category, int number) {
  return format("content/makeup/%s/%d.png", category.c_str(), number);
}

// Counts icons and not the item pictures, which are expected to carry the same numbers.
int itemCount(const std::string& category) { return files().countIn("content/makeup/" + category + "/icon"); }

std::string modelPicture(int model, const char* name) { return format("animation/makeup/model%d/%s.png", model, name); }

class PortraitTest : public EngineTest {
 protected:
  PortraitTest() {
    put(Sprite::create("content/bg/bg_makeup.jpg"), {320, 480});
    portrait_ = put(Armature::create("animation/makeup/KWOL_MakeUp.ExportJson", "KWOL_MakeUp"), kOrigin);
    put(Sprite::create("content/makeup/counter.png"), {320, 18});
    // These parts would cover her face, so they start out transparent.
    for (const char* bone : {"h_close_eye1", "freckle_mask_1", "eye_mask_1", "eye_mask_2"}) {
      portrait_->getDisplay(bone)->setOpacity(0);
    }
  }

  void wear(const std::string& bone, const std::string& picture) {
    portrait_->getDisplay<Skin>(bone)->setPicture(picture);
  }

  // Where a point of the portrait lies in a picture that is shown on the bone.
  Vec2 inPicture(const Image& picture, const std::string& bone, Vec2 point) const {
    // The bone's setup position falls on the middle of its picture. In a picture of 200 by 100
    // that point is (100, 50), and a point 10 to the right of it is (110, 50).
    return point - portrait_->getBone(bone)->getSetup().position + Vec2(picture.width(), picture.height()) / 2.f;
  }

  Armature* portrait_ = nullptr;
};

TEST_F(PortraitTest, EveryModelWearsTheSharedItemsAndBlinksInHerOwnSkin) {
  // One point on the open eye and one on bare skin. While she blinks the lid must have nearly the
  // colour of the skin, and later the eye must have its old colour back.
  const Vec2 pupil = kOrigin + Vec2(78, 46), besideNose = kOrigin + Vec2(34, 4);
  for (int model = 1; model <= kModelCount; ++model) {
    wear("h_model1", modelPicture(model, "h_model"));
    wear("h_blink", modelPicture(model, "h_close_eye"));
    for (const char* category : {"hair", "headwear", "earings", "necklace", "h_eye"}) {
      // Items are shifted by one against the model, so model 1 wears number 2 and model 4 number
      // 5.
      wear(std::string(category) + "_1", item(category, model + 1));
    }
    wear("eye_shadow_1", item("shadow", model));
    wear("lip_gross", item("lipstick", model));
    runFrames();
    saveShot(format("portrait/model%d", model));
    const Color openEye = pixelAt(pupil);

    portrait_->play("Animation1");
    runSeconds(0.1f);
    EXPECT_TRUE(isNear(pixelAt(pupil), pixelAt(besideNose), 36)) << "model " << model;
    runSeconds(1);
    EXPECT_TRUE(isNear(pixelAt(pupil), openEye)) << "model " << model;
  }
}

TEST_F(PortraitTest, EveryHairItemCoversEveryModelsOwnHair) {
  // Inside these limits her own face is meant to show, so only points above 215 or more than 156
  // to either side count. (160, 100) is tested, (100, 100) is not.
  const auto isBeyondFace = [](int x, int y) { return y > 215 || std::abs(x) > 156; };
  std::vector<Image> heads;
  for (int model = 1; model <= kModelCount; ++model) heads.push_back(*Image::load(modelPicture(model, "h_model")));

  ASSERT_GE(itemCount("hair"), 8);
  for (int number = 1; number <= itemCount("hair"); ++number) {
    const Image hair = *Image::load(item("hair", number));
    for (const Image& head : heads) {
      int showing = 0;
      for (int y = 60; y < 330; y += 2) {
        for (int x = -200; x <= 200; x += 2) {
          // A point counts when her head is more than half opaque there and the hair item less
          // than half, so that her own hair would show through. One such point on the grid of 2
          // units is enough to fail.
          showing += isBeyondFace(x, y) && head.colorAt(inPicture(head, "h_model1", Vec2(x, y))).a > 128 &&
                     hair.colorAt(inPicture(hair, "hair_1", Vec2(x, y))).a < 128;
        }
      }
      // The position in the vector gives the model number, which works only because `head` is a
      // reference into it.
      EXPECT_EQ(showing, 0) << "hair " << number << " on model " << &head - heads.data() + 1;
    }
  }
}

// A canvas keeps the size of the first picture painted through it, so any other size would land askew.
TEST_F(PortraitTest, AllThatToolsPaintOnOneBoneHasOneSize) {
  const RefPtr<CSVParse> table = CSVParse::create("content/makeup/MakeConfig.csv");
  std::map<std::string, Size> sizes;
  // Starts at 1 to pass over the heading row.
  for (unsigned row = 1; row < table->getRows(); ++row) {
    const std::string logic = table->getDatas(row, "logic"), bone = table->getDatas(row, "boneName");
    const std::string target = table->getDatas(row, "targetPath"), brush = table->getDatas(row, "brushPath");
    if (brush.empty() || logic == "Logic_11") continue;

    ASSERT_NE(portrait_->getBone(bone), nullptr) << bone;
    // A target is either a complete picture path or a category, for which item 1 stands in.
    const std::optional<Image> picture = Image::load(target.ends_with(".png") ? target : item(target, 1));
    ASSERT_TRUE(picture) << target;
    // `try_emplace` keeps the first size stored for a bone, so later pictures are compared with
    // that one, and the first with itself.
    EXPECT_EQ(sizes.try_emplace(bone, picture->size()).first->second, picture->size()) << target;
  }
  // Makes sure the loop has compared something, since a table without usable rows would pass
  // unnoticed.
  EXPECT_GE(sizes.size(), 10u);
}

}  // namespace
}  // namespace game
