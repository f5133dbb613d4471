/*
 * Drives whole screens, by taps and by direct calls, and reads the outcome from pixels on the
 * stage. A makeup screen opens its item grid from a tool tray, a spa screen hides and fades bones,
 * and a dressing screen puts clothes on them. Small subclasses supply the grid hooks and open up
 * inherited members, and the fixture writes the item pictures which those screens find by category
 * and number.
 */
#include "Classes/depends/module/dressup/DressLayer.h"
#include "Classes/depends/module/makeup/MakeUpLayer.h"
#include "tests/depends/component/runtimetool/ToolTest.h"
#include "tests/support/ScriptedHost.h"

namespace game {
namespace {

class ModuleLayerTest : public ToolTest {
 protected:
  // The hooks that a screen with an item grid has to provide.
  template <class Base>
  struct WithGrid : Base {
    using Base::adapter, Base::changeClothes, Base::itemClick;

    void initModel() override { this->addToContentLayer(this->model = createModel()); }
    void replaceModel() override {}
    void initGridAndAdapter() override {
      // The adapter is made for this grid, so the grid has to exist first.
      this->grid = GridView::create({640, 100});
      adapter = IAPAdapter::create(this->grid, "brush.png");
    }
    void showGrid() override { gridOpen = true; }
    void hideGrid() override { gridOpen = false; }

    bool gridOpen = false;
  };

  struct Parlour : WithGrid<MakeUpLayer> {
    using MakeUpLayer::saveMakeUpInMap, MakeUpLayer::saveMakeUpSprite;

    void open(const std::string& table) {
      initWithNoFile();
      resetToolManager();
      tray = loadTools(table, kTrayHeight, kMargin);
      tray->setPosition(tray->getContentSize().center());
      addToUILayer(tray);
    }
    void initSaveBoneNames(std::vector<std::string>& names) override {
      // The bones that saving looks at. spot_2 is not among them, which is why saved makeup shows
      // nothing in its place.
      names = {"skin", "spot_1", "nose"};
      setMakeUpSizeAndScale({512, 512}, 1);
    }
    std::string getMakeUpRootPath() override { return "items"; }
  };

  struct Boutique : WithGrid<DressLayer> {
    using DressLayer::changeGridData, DressLayer::changeMakeUps;
    std::string getDressRootPath() override { return "items"; }
  };

  // Item 1 has both parts, item 2 is one picture, and item 3 has none.
  ModuleLayerTest() {
    for (const char* name : {"1_1", "1_2", "icon/1", "icon/2"})
      writePicture(format("items/spot/%s.png", name), {100, 100}, kGreen);
    writePicture("items/spot/2.png", {100, 100}, kBlue);
    writePicture("makeup/lips/1.png", {100, 100}, kGreen);
    writePicture("makeup/lips/2.png", {100, 100}, kBlue);
  }

  Parlour& openParlour() {
    // This pointer ends with the function. The reference returned stays good because the stage
    // holds the screen, until a test removes it.
    const auto parlour = makeRef<Parlour>();
    // Tools 1 and 2 have the categories lips and spot, tool 3 has none and so opens no grid, and
    // the last one gives the tray a second page to scroll to.
    parlour->open(writeTable({{"Logic_10", "skin", "lips"}, {"", "", "spot"}, {}, {.page = 2}}));
    put(parlour.get());
    runFrames();
    return *parlour;
  }

  std::pair<Color, Color> spots() { return {pixelAt(kSpot1 - Vec2(30, 0)), pixelAt(kSpot2 + Vec2(30, 0))}; }

  ScriptedHost host_{scratchFolder()};
};

TEST_F(ModuleLayerTest, AMakeupToolOpensAndClosesTheGridOfItsCategory) {
  Parlour& parlour = openParlour();
  const auto opensGrid = [&](long index) {
    tap(parlour.getTray()->getTool(1, index));
    runSeconds(0.6f);
    return parlour.gridOpen;
  };
  EXPECT_TRUE(opensGrid(2));
  EXPECT_EQ(parlour.adapter->getCount(), 2);
  EXPECT_FALSE(opensGrid(2));
  EXPECT_TRUE(opensGrid(2));

  parlour.itemClick(nullptr, 1);
  EXPECT_EQ(spots(), std::pair(kGreen, kGreen));
  parlour.itemClick(nullptr, 2);
  // Item 2 has a single picture, which goes on spot_1 and leaves spot_2 as item 1 made it. Item 3
  // has no picture and just empties spot_1.
  EXPECT_EQ(spots(), std::pair(kBlue, kGreen));
  parlour.itemClick(nullptr, 3);
  EXPECT_EQ(spots(), std::pair(kBlack, kGreen));

  EXPECT_FALSE(opensGrid(3));
  EXPECT_TRUE(opensGrid(1));
  parlour.getTray()->scrollToPage(2, true);
  EXPECT_FALSE(parlour.gridOpen);
}

TEST_F(ModuleLayerTest, TheChosenPaintEndsUpInTheSavedMakeup) {
  Parlour& parlour = openParlour();
  Tool* lipstick = parlour.getTray()->getTool(1, 1);
  takeOut(lipstick, {10, 300});
  putBack();
  parlour.itemClick(nullptr, 2);
  runSeconds(0.6f);
  const Vec2 painted = kSkin + Vec2(0, 30), bare = kSkin - Vec2(0, 30);
  takeOut(lipstick, {10, painted.y});
  slideTo({600, painted.y});
  putBack();

  const RefPtr<Sprite> makeup = parlour.saveMakeUpSprite(0, 256);
  std::map<std::string, RefPtr<Sprite>> byBone;
  parlour.saveMakeUpInMap(byBone, true);
  // An unpainted bone still gets an entry, whose sprite has no texture, so callers must check the
  // texture.
  EXPECT_TRUE(byBone["skin"]->getTexture() && !byBone["spot_1"]->getTexture());
  EXPECT_EQ(pixelAt(painted), kBlue) << "saving leaves the model as she was";

  parlour.removeFromParent();
  put(makeup.get(), kModel);
  EXPECT_EQ(pixelAt(painted), kBlue);
  EXPECT_EQ(pixelAt(bare), kBlack);
  EXPECT_EQ(spots(), std::pair(kRed, kBlack));
}

TEST_F(ModuleLayerTest, SpaBonesHideAndFade) {
  openSalon({});
  salon_->hideBone("skin");
  EXPECT_FALSE(salon_->isBoneShow("skin"));
  EXPECT_TRUE(salon_->isBoneShow("nose"));
  salon_->fadeBoneSkinIn("skin", 0.5f);
  runSeconds(0.25f);
  // The fade in is halfway, so this one starts at half strength, not at full. Half of its second
  // later a half of that is left, 255 / 4 or about 64.
  salon_->fadeBoneSkinOut("skin", 1);
  runSeconds(0.5f);
  EXPECT_NEAR(pixelAt(kSkin).r, 64, 8);
  runSeconds(0.6f);
  EXPECT_FALSE(salon_->isBoneShow("skin"));
}

TEST_F(ModuleLayerTest, ClothesAndScaledPicturesGoOnTheirBones) {
  const auto boutique = makeRef<Boutique>();
  boutique->initWithNoFile();
  put(boutique.get());
  boutique->changeClothes("spot", 2, false);
  EXPECT_EQ(spots(), std::pair(kBlue, kRed));
  boutique->changeGridData("spot");
  boutique->itemClick(nullptr, 2);
  // Here the item with one picture empties spot_2, which changeClothes() above had left alone.
  EXPECT_EQ(spots(), std::pair(kBlue, kBlack));
  boutique->itemClick(nullptr, 1);
  EXPECT_EQ(spots(), std::pair(kGreen, kGreen));

  const std::string flag = halves(kGreen, kBlue);
  const auto expectSmallFlag = [this] {
    runFrames();
    EXPECT_EQ(pixelAt(kSkin + Vec2(20, 20)), kGreen);
    EXPECT_EQ(pixelAt(kSkin - Vec2(20, 20)), kBlue);
    // At half scale the flag still covers 20 points from its middle but no longer 30.
    EXPECT_EQ(pixelAt(kSkin + Vec2(30, 0)), kBlack);
  };
  boutique->getModel()->getBone("skin")->setDisplay(DressLayer::getScaleSkin(flag, 0.5f));
  expectSmallFlag();
  boutique->changeMakeUps({{"skin", Sprite::create(flag)}}, 0.5f);
  expectSmallFlag();
  EXPECT_EQ(DressLayer::getScaleSprite("missing.png", 0.5f), nullptr);
  EXPECT_FALSE(takeFailures().empty());
}

}  // namespace
}  // namespace game
