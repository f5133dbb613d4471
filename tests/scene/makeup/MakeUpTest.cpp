/*
 * Tests the makeup scene by playing it with touches and comparing pictures of her before and
 * after. `start` enters the scene and waits for the tray, the helpers in MakeUpPlayer move the
 * tools, and `Change` measures how far two snapshots of the head area differ, inside a given
 * region or anywhere. Tests on `MakeUpModels` run once for each of the four models and start in
 * `SetUp`; the `MakeUpTest` ones call `start` themselves, and the last test arrives from the map
 * instead.
 */
#include <algorithm>

#include "Classes/bridge/FileUtility.h"
#include "Classes/component/effect/MyLogic.h"
#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/scene/makeup/MakeUpTray.h"
#include "Classes/scene/map/MapScene.h"
#include "Classes/ui/ScreenLock.h"
#include "Classes/ui/flow/GameData.h"
#include "tests/scene/hub/HubPlayer.h"
#include "tests/scene/makeup/MakeUpPlayer.h"
#include "tests/support/Dragging.h"
#include "tests/support/GameTest.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TrayTouches.h"

namespace game::makeup {
namespace {

// The part of the screen that is compared.
constexpr Rect kHead{{140, 300}, {360, 490}};

// The least change that counts as visible. Strong effects must exceed a multiple of it, such as
// 100 * 250 = 25000 for the freckle mask, and where she should look as before, the difference must
// stay below it.
constexpr int kPlainToSee = 250;

// Moves each side out by `by`, so the size grows by twice that: 250 by 300 grown by 60 is 370 by
// 420.
Rect grown(const Rect& area, float by) {
  return {area.origin - by, {area.size.width + 2 * by, area.size.height + 2 * by}};
}

class MakeUpTest : public GameTest {
 protected:
  using GameTest::GameTest;

  void start(int modelId = 1) {
    scene_ = enter<MakeUpScene>(&SceneEnterController::enterMakeupScene, modelId);
    ASSERT_TRUE(awaitTray(*this));
  }
  // The place must exist in the tray, because the pointer is followed unchecked. A loop that looks
  // for the end of a page asks `getTool` instead.
  Tool& tool(ToolRange place) { return *place.toolAt(tray()); }
  ToolPageControl& tray() { return *scene_->getTray(); }
  Armature& model() { return *scene_->getModel(); }
  SlidingGrid& grid() { return *find<SlidingGrid>(); }
  // She alone, without tools, foam or sparkles.
  Snapshot portrait() { return Snapshot(model(), kHead); }
  // Judges by opacity alone: a part that is not worn stays on its bone with opacity 0.
  bool shows(const std::string& bone) { return model().getDisplay(bone)->getOpacity() > 0; }
  Vec2 eye(int number) { return centerOf(model().getDisplay(format("eye_mask_%d", number))); }

  // A plate holds a slice for each eye, and the offset of -30 or 30 takes the one for eye 1 or 2.
  // The finger is still down at the end, so the caller can slide on or put the tool back.
  void layMask(int plate, int eyeNumber) {
    takeOut(*this, tool({kEyeMaskPage, plate}), eyeNumber == 1 ? -30 : 30);
    steerTool(*this, tool({kEyeMaskPage, plate}), eye(eyeNumber), 2);
    touchMove(eye(eyeNumber) + Vec2(0, 1));
  }

  // `look` is how she looks before, and becomes how she looks under the tool.
  void expectToolShows(ToolRange place, Snapshot& look) {
    constexpr float kBrushReach = 60;
    const int page = place.page, index = place.first;
    ASSERT_TRUE(applyTool(*this, place));
    // The snapshot is taken while the tool is still in hand. `exchange` leaves the new picture in
    // `look`, so a caller that tries several tools in a row compares each with the one before it.
    const Snapshot before = std::exchange(look, portrait());
    // A brush paints beyond the path of the finger, so the area is widened by its reach. Past that
    // border not a single difference is allowed.
    const Change change(before, look, grown(workArea(page), kBrushReach));
    EXPECT_GT(change.inside, kPlainToSee) << "tool " << page << ", " << index;
    EXPECT_EQ(change.outside, 0) << "tool " << page << ", " << index;
    if (index == 2 || page == kPowder.page)
      shoot(format("makeup/model%d-page%02d", GameData::getInstance()->getModelId(), page));
    putBack(*this);
  }

  void expectToolShows(ToolRange place) {
    Snapshot look = portrait();
    expectToolShows(place, look);
  }

  MakeUpScene* scene_ = nullptr;
};

// `Range(1, 5)` leaves out its end, so the parameter is a model number from 1 to 4.
class MakeUpModels : public MakeUpTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { start(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Model, MakeUpModels, ::testing::Range(1, 5), ::testing::PrintToStringParamName());

TEST_P(MakeUpModels, TheSpaFoamsRinsesMasksAndPowders) {
  const Rect face = grown(workArea(kWashingPage), 60);
  // Waits first, then takes the content layer and not just the model. What differs between this
  // and `portrait()` is therefore what lies over her, such as foam.
  const auto settled = [&] { return runSeconds(1.5f), Snapshot(*scene_->getContentLayer(), kHead); };
  shoot(format("makeup/model%d-start", GetParam()));
  const Snapshot grimy = portrait();
  for (int cleanser = kCleansers.first; cleanser <= kCleansers.last; ++cleanser) {
    const Snapshot before = settled();
    ASSERT_TRUE(useTool(*this, {kWashingPage, cleanser}));
    EXPECT_GT(Change(before, settled(), face).inside, 20 * kPlainToSee) << "cleanser " << cleanser;
  }
  shoot(format("makeup/model%d-foam", GetParam()));
  // Measures the foam by itself. After two rounds with the sprayer less than a fifth of it may be
  // left.
  const int foam = Change(portrait(), settled()).anywhere();
  ASSERT_TRUE(useTool(*this, kSprayer) && useTool(*this, kSprayer));
  EXPECT_GT(Change(grimy, portrait(), face).inside, 4 * kPlainToSee);
  EXPECT_LT(Change(portrait(), settled()).anywhere(), foam / 5);
  const Snapshot rinsed = portrait();
  shoot(format("makeup/model%d-rinsed", GetParam()));

  ASSERT_TRUE(turnTo(*this, tray(), kEyeMaskPage));
  // Turning the page must clear the last of the foam, so that the layer shows exactly what the
  // model alone shows. She herself may hardly change by it, which the comparison with `rinsed`
  // checks.
  EXPECT_EQ(Change(portrait(), settled()).anywhere(), 0);
  const Snapshot clean = portrait();
  EXPECT_LT(Change(rinsed, clean).anywhere(), kPlainToSee);
  for (int plate = kEyeMasks.first; plate <= kEyeMasks.last; ++plate) {
    expectToolShows({kEyeMaskPage, plate});
    // Takes the slice off again, so that the next plate is tried on a bare eye.
    tap(eye(1));
  }
  ASSERT_TRUE(useTool(*this, kFreckleMask));
  EXPECT_GT(Change(clean, portrait(), face).inside, 100 * kPlainToSee);
  shoot(format("makeup/model%d-page03", GetParam()));
  // The freckle mask comes off by itself, without a tap, and has to be gone before the powder is
  // compared.
  runSeconds(2);
  EXPECT_FALSE(shows("freckle_mask_1"));
  expectToolShows(kPowder);
}

TEST_P(MakeUpModels, EveryPaintShowsWhereItBelongsAndTheRemoverTakesItOff) {
  ASSERT_TRUE(turnTo(*this, tray(), kFirstPaintPage));
  Snapshot look = portrait();
  for (int page = kFirstPaintPage; page < kHair.page; ++page) {
    // Keeps how she looked when the page was opened; the remover has to bring her back to this.
    // Paint from earlier pages is part of it and must survive.
    const Snapshot bare = look;
    const bool hasRemover = page != kLashStyles.page;
    // Tool 1 is the remover where the page has one, so the paints start at 2 and the remover comes
    // last. The lash styles have none: they start at 1, and what they put on stays for the later
    // pages. The loop ends at the first index without a tool.
    for (int index = hasRemover ? 2 : 1; tray().getTool(page, index); ++index) {
      // She wears the pencil's first brows from the start, framed in its grid, so drawing them changes nothing.
      if (page == kBrowPencil.page && index == kBrowPencil.first) {
        ASSERT_TRUE(applyTool(*this, kBrowPencil));
        EXPECT_TRUE(isFramed(1));
        EXPECT_EQ(Change(look, portrait()).anywhere(), 0);
        putBack(*this);
        continue;
      }
      expectToolShows({page, index}, look);
    }
    if (!hasRemover) continue;
    expectToolShows({page, 1}, look);
    // She came with the first brows: they go too, and the pencil draws them again.
    if (page == kBrows.page) expectToolShows(kBrowPencil, look);
    EXPECT_LT(Change(bare, look).anywhere(), kPlainToSee) << "page " << page;
  }
}

TEST_F(MakeUpTest, EveryItemOfEveryGridChangesHer) {
  start(2);
  for (const ToolRange& range : kGridTools) {
    for (int index = range.first; index <= range.last; ++index) {
      const ToolRange place{range.page, index};
      const std::string category = tool(place).getToolBean().targetPath;
      // A tool with logic needs two steps, picking the item and then painting with it, while for
      // the others the pick alone changes her.
      const bool paints = tool(place).getLogic();
      const int count = FileUtility::getImgFileCount("content/makeup/" + category + "/icon");
      EXPECT_GE(count, 6) << category;
      ASSERT_TRUE(turnTo(*this, tray(), place.page));
      Snapshot look = portrait();
      // Counts down so that item 1 comes last. She wears the pencil's first brows from the start,
      // so picking them first would change nothing and fail the comparison.
      for (int item = count; item >= 1; --item) {
        ASSERT_TRUE(pickItem(*this, place, item) && (!paints || useTool(*this, place))) << category << item;
        const Snapshot before = std::exchange(look, portrait());
        EXPECT_GT(Change(before, look).anywhere(), kPlainToSee) << category << item;
        // Only worn items are recorded under their category. For a painted one the lookup gives 0,
        // the value of a missing key.
        EXPECT_EQ(GameData::getInstance()->getMakeUpDataMap()[category], paints ? 0 : item) << category;
      }
      shoot("makeup/grid-" + category);
    }
  }
}

TEST_P(MakeUpModels, TheStoredRendersPutEverythingWhereItWas) {
  // Models 1 to 4 take looks 0 to 3, so the four runs also cover the different choices.
  ASSERT_TRUE(makeOver(*this, GetParam() - 1));
  runSeconds(1);
  shoot(format("makeup/model%d-done", GetParam()));
  ASSERT_TRUE(turnTo(*this, tray(), kHeadwear.page));
  shoot(format("makeup/model%d-close", GetParam()));
  // The reference keeps the model alive after the scene has gone, since she is compared with the
  // stored renders only then.
  const RefPtr<Armature> worn = &model();
  worn->play("Animation1");
  runSeconds(0.1f);
  shoot(format("makeup/model%d-blink", GetParam()));
  ASSERT_TRUE(finish(*this));
  ASSERT_TRUE(runUntil([&] { return !worn->isOnStage(); }));
  // The scene shows her scaled, but the renders are compared at full size.
  worn->setScale(1);

  // Shows only the listed bones and lays the render over them. `origin` is where her own origin
  // lies in the render, so with {251, 265} the picture's lower left corner goes 251 to the left of
  // and 265 below her position. Visibility is set anew for the bones on each call, so the second
  // call is not disturbed by the first.
  const auto expectSame = [&](Sprite* render, Vec2 origin, std::vector<std::string> bones) {
    for (Bone* bone : worn->getBones()) {
      if (Node* display = bone->getDisplay()) display->setVisible(std::ranges::count(bones, bone->getName()));
    }
    ASSERT_TRUE(render);
    render->setAnchor({0, 0});
    render->setPosition(worn->getPosition() - origin);
    const Snapshot painted(*worn, kHead);
    // Guards against two empty pictures, which would also be equal: the bones must differ from a
    // blank node by more than 2500.
    EXPECT_GT(Change(Snapshot(*Node::create(), kHead), painted).anywhere(), 10 * kPlainToSee);
    EXPECT_EQ(Change(painted, Snapshot(*render, kHead)).anywhere(), 0) << bones.front();
  };
  const GameData& data = *GameData::getInstance();
  expectSame(data.getEyeShadowSprite(), {251, 265}, {"eye_shadow_1", "eye_shadow_2", "eyelash_1", "eyelash_2"});
  expectSame(data.getMakeUpSprite(), {253, 258},
             {"eyeliner_0", "eyeliner_1", "blusher_1", "blusher_2", "lip_gross", "brow_1"});
}

// Such a drag is flat enough to begin as a turn of the page.
TEST_F(MakeUpTest, AToolAtTheTraysEndCanBeDraggedStraightToHerFace) {
  start();
  ASSERT_TRUE(turnTo(*this, tray(), kLipColours.page));
  const Snapshot before = portrait();
  const Vec2 lips = workArea(kLipColours.page).center();
  drag(centerOf(&tool({kLipColours.page, 2})), lips + Vec2(120, -50), 40);
  runSeconds(0.6f);
  EXPECT_GT(Change(before, portrait()).anywhere(), kPlainToSee);
  // The page must be the same as before, which shows that the drag went to the tool and not to the
  // tray.
  EXPECT_EQ(tray().getCurPageIndex(), kLipColours.page);
}

TEST_F(MakeUpTest, AnEyeMaskCoversOneEyeAndGoesBackToItsPlate) {
  start();
  ASSERT_TRUE(turnTo(*this, tray(), kEyeMaskPage));
  const Node* slot = tool(kEyeMasks).getChildByTag(1);
  layMask(1, 1);
  // The slice already lies on eye 1, so sliding on across the other eye must not lay a second one
  // there.
  slideTo(eye(2), 2);
  slideTo(eye(2) + Vec2(0, 20));
  putBack(*this);
  EXPECT_TRUE(shows("eye_mask_1") && !shows("eye_mask_2") && !slot->isVisible());
  // Nor does the empty slot give anything.
  takeOut(*this, tool(kEyeMasks), -30);
  rub(*this, tool(kEyeMasks), {eye(2), {10, 0}});
  putBack(*this);
  EXPECT_FALSE(shows("eye_mask_2"));
  EXPECT_EQ(timesPlayed("Popping"), 1);

  tap(eye(1));
  runSeconds(0.8f);
  EXPECT_TRUE(!shows("eye_mask_1") && slot->isVisible() && slot->getOpacity() == 255);
  EXPECT_TRUE(runUntil([&] { return model().getMovement() == "Animation1"; }, 3));

  // Side 1 takes its slice from plate 2 and side 2 from plate 3, so the masks come from different
  // plates. They then leave by themselves within 1.5 seconds, with no tap.
  for (int side : {1, 2}) layMask(side + 1, side), putBack(*this);
  EXPECT_TRUE(shows("eye_mask_1") && shows("eye_mask_2"));
  shoot("makeup/both-masks");
  runSeconds(1.5f);
  EXPECT_FALSE(shows("eye_mask_1") || shows("eye_mask_2"));

  // Turning the page is the third way for a mask to come off, after the tap and the wait, and it
  // must fill the slot again too.
  layMask(1, 1), putBack(*this);
  ASSERT_TRUE(turnTo(*this, tray(), kFreckleMask.page));
  EXPECT_TRUE(!shows("eye_mask_1") && slot->isVisible());
}

TEST_F(MakeUpTest, ASliceThatWasInHandWhenThePlatesWereRefilledCanBeTappedOff) {
  start();
  ASSERT_TRUE(turnTo(*this, tray(), kEyeMaskPage));
  // Once both eyes are covered the masks leave by themselves. The slice of plate 2 is taken before
  // that happens and is laid only afterwards.
  for (int side : {1, 2}) layMask(1, side), putBack(*this);
  takeOut(*this, tool({kEyeMaskPage, 2}));
  ASSERT_TRUE(runUntil([&] { return !shows("eye_mask_1"); }));
  rub(*this, tool({kEyeMaskPage, 2}), {eye(1), {10, 0}});
  putBack(*this);
  ASSERT_TRUE(shows("eye_mask_1"));
  tap(eye(1));
  EXPECT_FALSE(shows("eye_mask_1"));
}

TEST_F(MakeUpTest, LashWandsTakeThePicturesAndTheItemOfAStyle) {
  start();
  const ToolBean& mascara = tool(kLashColours).getToolBean();
  // Adds wands until the last place is filled, so the test does not depend on how many the tray
  // already has. `addTool` counts pages from 0, hence the -1.
  while (!tray().getTool(kLashWands.page, kLashWands.last)) {
    Tool* wand = Tool::create(mascara.brushPath, "", "");
    wand->setLogicData({&model(), mascara.boneName, mascara.brushPath, "eye_lashes"});
    wand->refreshLogic(ToolManager::getInstance()->addLogic("Logic_10"));
    tray().addTool(wand, kLashWands.page - 1);
  }
  const auto pathOf = [](const Sprite* sprite) { return sprite->getTexture()->path(); };
  const Scribble& painter = *model().getDisplay<ScribbleArmatureNode>(mascara.boneName)->getScribble();
  for (const auto& [style, position, picture] : {std::tuple{1, 1, "lashes5.png"}, {4, 4, "lashes20.png"}}) {
    scene_->changeEyeLashes(nullptr, style);
    Tool* wand = kLashWands.toolAt(tray(), position);
    // Runs the logic directly instead of through a touch, because only the chosen pictures matter
    // here. The wand's own picture depends on style and position, the painted target on the style
    // alone.
    wand->executeLogicDown();
    EXPECT_TRUE(pathOf(wand->getUseSprite()).ends_with(picture));
    EXPECT_TRUE(pathOf(painter.getTarget()).ends_with(format("eye_lashes/%d.png", style)));
  }
  EXPECT_FALSE(tray().getTool(kLashWands.page, kLashWands.first - 1)->getUseSprite()->getTexture());
}

TEST_F(MakeUpTest, TheGridComesBackWhenAskedForOnItsWayOut) {
  start();
  ASSERT_TRUE(openGrid(*this, kHair));
  const Vec2 place = centerOf(&grid());
  // The first tap sends the open grid away. The second comes 0.2 seconds later, while it is still
  // moving, and must bring it back to exactly where it stood.
  tap(&tool(kHair));
  runSeconds(0.2f);
  tap(&tool(kHeadwear));
  runSeconds(2);
  EXPECT_TRUE(grid().isOpen());
  EXPECT_TRUE(isNear(centerOf(&grid()), place));

  // Changing over twice makes one nudge, which ends where it began.
  tap(&tool(kHair));
  runSeconds(0.1f);
  tap(&tool(kHeadwear));
  runSeconds(1);
  EXPECT_TRUE(isNear(centerOf(&grid()), place));
  tap(reachGridItem(*this, 2));
  // The pick must count for the tool tapped last, and nothing may be recorded for hair.
  EXPECT_EQ(GameData::getInstance()->getMakeUpDataMap(), (std::map<std::string, long>{{"headwear", 2}}));
  runSeconds(1.1f);
  EXPECT_EQ(timesPlayed("makeup_hairwear"), 1);

  ASSERT_TRUE(turnTo(*this, tray(), kLastPage));
  runSeconds(0.5f);
  EXPECT_FALSE(grid().isVisible());
  EXPECT_EQ(model().getScale(), 0.75f);
}

TEST_F(MakeUpTest, AVideoUnlocksAToolOrAnItemAndTheSceneGoesOn) {
  constexpr ToolRange kLockedLashes{kLashStyles.page, 4};
  constexpr long kLockedHair = 8;
  constexpr int kToolBadge = 1111101, kItemBadge = 30;
  start(3);
  ASSERT_TRUE(turnTo(*this, tray(), kLockedLashes.page));
  // Without a network no video can be shown, so the tool is refused with one alert, keeps its
  // badge and paints nothing.
  host.network = false;
  takeOut(*this, tool(kLockedLashes));
  slideTo(eye(1));
  putBack(*this);
  EXPECT_FALSE(shows("eyelash_2"));
  EXPECT_EQ(host.alerts().size(), 1u);
  EXPECT_TRUE(tool(kLockedLashes).getChildByTag(kToolBadge));

  host.network = true;
  ASSERT_TRUE(earnTool(*this, tool(kLockedLashes)));
  EXPECT_FALSE(tool(kLockedLashes).getChildByTag(kToolBadge));
  runSeconds(0.5f);
  shoot("makeup/tool-unlocked");
  ASSERT_TRUE(useTool(*this, kLockedLashes));
  EXPECT_TRUE(shows("eyelash_2"));

  ASSERT_TRUE(openGrid(*this, kHair));
  EXPECT_TRUE(grid().getItemNode(kLockedHair)->getChildByTag(kItemBadge));
  tap(reachGridItem(*this, kLockedHair));
  ASSERT_TRUE(sitThroughAd());
  EXPECT_FALSE(grid().getItemNode(kLockedHair)->getChildByTag(kItemBadge));
  // The video only unlocks the item. She wears it after the second tap, so nothing is recorded
  // yet.
  EXPECT_TRUE(GameData::getInstance()->getMakeUpDataMap().empty());
  tap(reachGridItem(*this, kLockedHair));
  EXPECT_EQ(GameData::getInstance()->getMakeUpDataMap()["hair"], kLockedHair);
  runSeconds(0.5f);
  shoot("makeup/item-unlocked");
  // Once for the tool and once for the item. The start sound must not play again when the scene
  // goes on after a video.
  EXPECT_EQ(timesPlayed("got.mp3"), 2);
  EXPECT_EQ(timesPlayed("makeup_start"), 1);
}

TEST_F(MakeUpTest, ARefusedToolDoesNotTakeOverTheOpenGrid) {
  start();
  ASSERT_TRUE(openGrid(*this, kHair));
  // Borrows the tag of a locked lash style, so that the headwear tool is refused while offline.
  tool(kHeadwear).setToolTag("lashes_4");
  host.network = false;
  tap(&tool(kHeadwear));
  ASSERT_EQ(host.alerts().size(), 1u);
  tap(reachGridItem(*this, 2));
  // The pick still goes to hair, which proves that the refused tool left the grid's category
  // alone.
  EXPECT_EQ(GameData::getInstance()->getMakeUpDataMap(), (std::map<std::string, long>{{"hair", 2}}));
}

TEST_F(MakeUpTest, TheBackKeyLeavesWithAToolInHandAndTheNextVisitStartsAfresh) {
  start();
  // `applyTool` comes last because it leaves the finger down, so the back key arrives with the
  // powder still in hand.
  ASSERT_TRUE(paintLipsAndEyeShadow(*this) && pickItem(*this, kHair, 2) && applyTool(*this, kPowder));
  const WeakPtr<MakeUpScene> first = scene_;
  pressBack();
  ASSERT_TRUE(waitFor<MapScene>());
  touchUp();
  // The scene must be gone even though a touch was in progress when it was left, and lifting the
  // finger afterwards must do no harm. Her makeup is still stored for later scenes.
  EXPECT_FALSE(first);
  EXPECT_TRUE(Audio::instance().loopingEffects().empty());
  EXPECT_TRUE(GameData::getInstance()->getMakeUpSprite() && GameData::getInstance()->getEyeShadowSprite());

  start();
  EXPECT_TRUE(GameData::getInstance()->getMakeUpDataMap().empty());
  EXPECT_EQ(tool(kEyeMasks).getChildByTag(1), findPicture("eye_mask1_s1"));
  ASSERT_TRUE(turnTo(*this, tray(), kRougeColours.page));
  expectToolShows(kRougeColours);
}

TEST_F(MakeUpTest, TheBackKeyWinsOverAFingerThatRestsOnTheArrowOrOnALock) {
  // The arrow would lead on to dress-up and the locked plate to a video. The finger is lifted only
  // after the map has appeared, when neither may happen any more and no screen lock may remain.
  for (ToolRange place : {kNext, ToolRange{kEyeMaskPage, 4}}) {
    start();
    ASSERT_TRUE(turnTo(*this, tray(), place.page));
    touchDown(centerOf(tool(place).getNormalSprite()));
    pressBack();
    EXPECT_TRUE(waitFor<MapScene>());
    touchUp();
    EXPECT_EQ(ScreenLock::count(), 0);
  }
  EXPECT_EQ(host.timesCalled("RewardedAds.show"), 0);
}

using MakeUpShapes = EveryScreenTest;

TEST_P(MakeUpShapes, LeadsFromTheMapToDressUp) {
  ASSERT_TRUE(hub::playToMap(*this) && hub::visit(*this, hub::Guest::MakeUp) && awaitTray(*this));
  shoot("makeup/arrival");
  ASSERT_TRUE(makeOver(*this));
  shoot("makeup/finished");
  // Takes a tool out again after the makeover, so that the picture shows the page with everything
  // on her and a brush in hand.
  ASSERT_TRUE(applyTool(*this, {kLashColours.page, kLashColours.last}));
  shoot("makeup/crowded-page");
  putBack(*this);
  ASSERT_TRUE(finish(*this));
  EXPECT_EQ(host.screens().back(), "vekko2.0_core_dressup");
}
ON_EVERY_SCREEN(MakeUpShapes);

}  // namespace
}  // namespace game::makeup
