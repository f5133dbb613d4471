// The face that is painted at the makeup table is the face that the figure wears in the scenes after it.
#include "Classes/scene/dressup/DressUpScene.h"
#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/scene/makeup/MakeUpTray.h"
#include "Classes/scene/photo/PhotoScene.h"
#include "Classes/ui/flow/GameData.h"
#include "tests/scene/dressup/DressUpPlayer.h"
#include "tests/scene/makeup/MakeUpPlayer.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

// Places on her face are in the portrait's points, from just above the tip of the nose.
struct Feature {
  const char* name;
  Vec2 place;
};
constexpr Feature kPainted[] = {{"lower lip", {0, -90}},
                                {"left lid", {-84, 84}},
                                {"right lid", {84, 84}},
                                {"left iris", {-76, 27}},
                                {"right iris", {76, 27}}};
constexpr Feature kUntouched[] = {
    {"chin", {0, -122}}, {"above the lips", {0, -42}}, {"beside the lips", {70, -75}}, {"between the eyes", {0, 84}}};

// A screenshot, and where the head is in it.
struct Face {
  Image screen;
  Transform headToScreen;

  // The mean of as much as makes two pixels on the figure.
  glm::vec3 colorAt(Vec2 place) const {
    constexpr int kReach = 4;
    glm::vec3 sum(0);
    for (int y = -kReach; y <= kReach; ++y) {
      for (int x = -kReach; x <= kReach; ++x) {
        const Color color = screen.colorAt(transformPoint(headToScreen, place + Vec2(x, y)));
        sum += glm::vec3(color.r, color.g, color.b);
      }
    }
    return sum / float((2 * kReach + 1) * (2 * kReach + 1));
  }
};

float difference(const Face& one, const Face& other, Vec2 place) {
  return glm::distance(one.colorAt(place), other.colorAt(place));
}

class MadeUpFaceTest : public GameTest {
 protected:
  Face lookAtPortrait() {
    runSeconds(2);  // Until the last tool's sparkles have left her face.
    const Armature* portrait = find<MakeUpScene>()->getModel();
    EXPECT_TRUE(runUntil([&] { return portrait->getMovement().empty(); })) << "she is blinking";
    return {screenshot(), portrait->getNodeToWorldTransform()};
  }

  // The bone of her own brows marks the head, and has nothing to do with how makeup is put on.
  Face lookAtFigure(const Armature& figure) {
    EXPECT_TRUE(runUntil([&] { return figure.getDisplay("f_close_eye1")->getOpacity() == 0; }));
    return {screenshot(), figure.getNodeToWorldTransform() * figure.getBone("f_brow")->getNodeToArmatureTransform()};
  }

  void expectMakeUpOn(const Armature& figure) {
    constexpr float kPlainChange = 30, kSameSkin = 15;
    const Face face = lookAtFigure(figure);
    for (const auto& [name, place] : kPainted) {
      const float change = difference(painted_, bare_, place);
      EXPECT_GT(change, kPlainChange) << name;
      EXPECT_LT(difference(face, painted_, place), change / 2) << name;
    }
    for (const auto& [name, place] : kUntouched) EXPECT_LT(difference(face, bare_, place), kSameSkin) << name;
  }

  Face bare_, painted_;
};

TEST_F(MadeUpFaceTest, IsWornInDressUpAndInTheBooth) {
  using namespace makeup;
  constexpr ToolRange kEarrings{kLastPage, 1}, kNecklaces{kLastPage, 2};
  ASSERT_TRUE(enter<MakeUpScene>(&SceneEnterController::enterMakeupScene));
  ASSERT_TRUE(pamper(*this, 0));
  bare_ = lookAtPortrait();
  ASSERT_TRUE(pickItem(*this, kLensCase, 3) && useTool(*this, kShadowBrush) && useTool(*this, kRougeColours));
  painted_ = lookAtPortrait();
  ASSERT_TRUE(pickItem(*this, kHair, 3) && pickItem(*this, kEarrings, 2) && pickItem(*this, kNecklaces, 2));
  runSeconds(1);
  shoot("dressup/face-1-painted");
  ASSERT_TRUE(finish(*this) && waitFor<DressUpScene>());

  runSeconds(1.5f);
  const RefPtr<Armature> figure = find<DressUpScene>()->getModel();
  expectMakeUpOn(*figure);
  shoot("dressup/face-2-figure");
  EXPECT_TRUE(dressup::wears("hair", 3) && dressup::wears("necklace", 2) && dressup::wears("earings", 2));
  ASSERT_TRUE(dressup::openCategory(*this, "hair"));
  EXPECT_TRUE(isFramed(3));
  ASSERT_TRUE(dressup::dress(*this));

  ASSERT_TRUE(enter<PhotoScene>(&SceneEnterController::enterPhotoScene));
  runSeconds(1.5f);
  ASSERT_TRUE(figure->isOnStage());
  expectMakeUpOn(*figure);
  shoot("dressup/face-3-booth");

  // Without a visit to dress-up, the booth puts the makeup on a model of its own.
  GameData::getInstance()->clearGameArmature();
  ASSERT_TRUE(enter<PhotoScene>(&SceneEnterController::enterPhotoScene));
  ASSERT_NE(find<Armature>(), figure.get());
  expectMakeUpOn(*find<Armature>());
}

}  // namespace
}  // namespace game
