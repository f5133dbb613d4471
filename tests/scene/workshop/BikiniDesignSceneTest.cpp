/*
 * Plays the bikini workshop step by step, from measuring, style and fabric through pressing,
 * cutting and sewing to the show with its photo. WorkshopShapes goes all the way on every screen,
 * with one method for each of the longer steps. The Workshop tests jump to the step they need with
 * reach and try early, repeated, interrupted or misplaced touches there. Results are read from the
 * progress bar, the sounds played, the pictures on screen and, for the finished design, from the
 * pixels on the model.
 */
#include "Classes/scene/workshop/BikiniDesignScene.h"

#include <algorithm>

#include "Classes/bridge/RuntimePermissionManager.h"
#include "Classes/scene/backspa/BackSpaScene.h"
#include "Classes/scene/common/DressedModel.h"
#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/scene/map/MapScene.h"
#include "Classes/scene/workshop/ChooseColorLayer.h"
#include "Classes/scene/workshop/ChooseStyleLayer.h"
#include "Classes/scene/workshop/PressingStep.h"
#include "Classes/scene/workshop/RotateLayer.h"
#include "Classes/scene/workshop/SplitLayer.h"
#include "Classes/ui/Capture.h"
#include "Classes/ui/flow/GameData.h"
#include "Classes/util/Callback.h"
#include "engine/ui/Label.h"
#include "tests/scene/hub/HubPlayer.h"
#include "tests/scene/makeup/MakeUpPlayer.h"
#include "tests/scene/workshop/WorkshopPlayer.h"
#include "tests/support/GameTest.h"

namespace game::workshop {
namespace {

constexpr SceneEntry kEntry = &SceneEnterController::enterBikiniDesignScene;

// Tells a running sewing machine from a silent one: one loop while it sews, none when it stops.
size_t loopingSounds() { return Audio::instance().loopingEffects().size(); }

class WorkshopShapes : public EveryScreenTest {
 protected:
  void measureAndLook() {
    shoot("workshop/1-start");
    ASSERT_TRUE(layTape(*this));
    runSeconds(0.5f);
    shoot("workshop/1-tape");
    ASSERT_TRUE(pullTape(*this));
    shoot("workshop/1-pulled");
    // Two more rounds after the first make three. Next must stay away while each tape is laid and
    // not yet pulled.
    for (int more = 0; more < 2; ++more) ASSERT_TRUE(layTape(*this) && !nextButton() && pullTape(*this));
    runSeconds(1.2f);
    shoot("workshop/1-measured");
    EXPECT_EQ(findAll<Label>().back()->getText(), "Hips:82cm");
    // Three rounds end at 99, not at 100.
    EXPECT_FLOAT_EQ(progress(), 99);
    EXPECT_EQ(timesPlayed("bikini_measure"), 1);
  }

  void pressAndLook() {
    // Two creases are sprayed by hand for the picture, and spray then does what is left.
    ASSERT_TRUE(pickUpTool(*this) && sprayCrease(*this, 4) && sprayCrease(*this, 3));
    runSeconds(0.4f);
    shoot("workshop/4-spray");
    touchUp();
    ASSERT_TRUE(spray(*this) && pickUpTool(*this) && ironCrease(*this, 1));
    shoot("workshop/5-iron");
    touchUp();
    ASSERT_TRUE(iron(*this));
    runSeconds(0.5f);
    EXPECT_FLOAT_EQ(progress(), 100);
    EXPECT_EQ(timesPlayed("ui/ironing"), 12);
  }

  void cutAndLook() {
    shoot("workshop/6-pattern");
    touchDown(design({320, 800}));
    // The finger stays down through all seven cuts, and the particles must sit at the scissors'
    // present place. That is the dot with tag 5, so tags do not equal the number of cuts.
    for (int dot = 0; dot < 7; ++dot) ASSERT_TRUE(cutToNextDot(*this, 20));
    shoot("workshop/6-cutting");
    ASSERT_TRUE(find<ParticleSystem>());
    EXPECT_TRUE(isNear(centerOf(find<ParticleSystem>()), centerOf(findNamed("shap")->getChildByTag(5))));
    touchUp();
    EXPECT_FALSE(find<ParticleSystem>());
    ASSERT_TRUE(cut(*this));
  }

  void sewAndLook() {
    runSeconds(0.5f);
    shoot("workshop/7-machine");
    const Rect needle = find<Armature>()->getDisplay("needle")->getWorldBounds();
    // The point that follows the seam must lie under the needle's tip, the middle of its lower
    // edge.
    EXPECT_TRUE(isNear(find<RotateLayer>()->getTargetPos(), {needle.center().x, needle.minY()}, 6));
    // Sews a little and then goes astray on purpose. The machine must fall silent, and the new try
    // starts with a progress of 2.5.
    ASSERT_TRUE(startMachine(*this) && steer(*this, 3) && steerAstray(*this));
    runSeconds(0.5f);
    shoot("workshop/7-oops");
    EXPECT_EQ(loopingSounds(), 0u);
    ASSERT_TRUE(tryAgain(*this));
    EXPECT_FLOAT_EQ(progress(), 2.5f);
    ASSERT_TRUE(startMachine(*this) && steer(*this, 4));
    shoot("workshop/7-sewing");
    EXPECT_EQ(loopingSounds(), 1u);
    ASSERT_TRUE(steer(*this));
    shoot("workshop/7-sewn");
    EXPECT_FLOAT_EQ(progress(), 100);
    EXPECT_EQ(loopingSounds(), 0u);
  }
};

TEST_P(WorkshopShapes, LeadsFromTheMapThroughEightStepsToTheBackSpa) {
  ASSERT_TRUE(hub::playToMap(*this) && hub::visit(*this, hub::Guest::Workshop) && waitFor<BikiniDesignScene>());
  runSeconds(1.5f);
  // An assertion that fails in a helper only leaves that helper. This wrapper passes the failure
  // on, so the test does not play on from a step that was never finished.
  ASSERT_NO_FATAL_FAILURE(measureAndLook());
  ASSERT_TRUE(tapNext(*this) && swipeToStyle(*this, 2));
  shoot("workshop/2-style");
  ASSERT_TRUE(tapNext(*this) && tapFabric(*this, 3));
  runSeconds(1);
  shoot("workshop/3-fabric");
  ASSERT_TRUE(tapNext(*this));
  ASSERT_NO_FATAL_FAILURE(pressAndLook());
  ASSERT_TRUE(tapNext(*this));
  ASSERT_NO_FATAL_FAILURE(cutAndLook());
  ASSERT_TRUE(tapNext(*this));
  ASSERT_NO_FATAL_FAILURE(sewAndLook());
  ASSERT_TRUE(tapNext(*this));
  runSeconds(1);
  shoot("workshop/8-show");
  ASSERT_TRUE(takePhoto(*this));
  runSeconds(1);
  shoot("workshop/8-photo");
  EXPECT_EQ(host.alerts(), TextList{"Save Successfully!"});

  ASSERT_TRUE(closePhoto(*this) && tapNext(*this));
  EXPECT_TRUE(waitFor<BackSpaScene>());
}

ON_EVERY_SCREEN(WorkshopShapes);

class Workshop : public GameTest {
 protected:
  // Always enters with model 2. Without a design the choices are those of the default one.
  bool reach(Step step, Design design = {}) {
    return enter<BikiniDesignScene>(kEntry, 2) && playUpTo(*this, step, design);
  }

  // Nearly every solid pixel of the style's stencil must show, on the model's bone, the fabric's colour at that place.
  void expectToWear(Design design) {
    const Image stencil = Image::load(format("content/bikinidesgin/temple/%d.png", design.style)).value();
    const Image fabric = Image::load(clothPicture(design.colour)).value();
    const Sprite* skin = find<Armature>()->getDisplay<Sprite>("temp_1");
    // The frame is compared in its own direction, so a flipped sprite would make the comparison
    // worthless.
    ASSERT_TRUE(skin && !skin->isFlippedY());
    // A new sprite of the same frame is drawn at scale 1 without the bone's position or turn, so
    // its pixels line up with the stencil's.
    const Image worn = captureScaled(*Sprite::create(skin->getFrame()), 1)->toImage();
    ASSERT_EQ(worn.size(), stencil.size());
    // The fabric's middle is laid on the stencil's middle, and it must be at least as large. A
    // fabric 300 wide under a stencil 200 wide is read from column 50 on.
    const int left = (fabric.width() - worn.width()) / 2, top = (fabric.height() - worn.height()) / 2;
    int covered = 0, misshapen = 0, offColour = 0;
    for (int y = 0; y < worn.height(); ++y) {
      for (int x = 0; x < worn.width(); ++x) {
        const bool inside = stencil.at(x, y).a > 0;
        covered += inside;
        // Counts errors both ways: holes inside the shape and paint outside it.
        misshapen += inside != (worn.at(x, y).a > 0);
        offColour += inside && !isNear(worn.at(x, y), fabric.at(left + x, top + y), 40);
      }
    }
    EXPECT_EQ(misshapen, 0);
    // With 10000 covered pixels up to 1999 may be off. An empty stencil fails here too, since 0 is
    // not less than 0.
    EXPECT_LT(offColour, covered / 5) << "half a pixel of shift blurs only the pattern's edges";
  }
};

TEST_F(Workshop, StraightStrokesCutOutEveryStyle) {
  launch();
  for (int style = 1; style <= Design::kStyleCount; ++style) {
    // A fast stroke covers a long way between two frames and a slow one hardly moves, and neither
    // may miss a dot or cut it twice.
    for (const int framesPerStroke : {3, 12, 90}) {
      SCOPED_TRACE(format("style %d in %d frames a stroke", style, framesPerStroke));
      // The cutting layer runs alone in a bare scene, so each style and speed starts fresh without
      // playing the earlier steps.
      SplitLayer* cutting = SplitLayer::create(style, style + 2);
      int timesDone = 0;
      cutting->setDoneCall([&] { ++timesDone; });
      director().replaceScene(Scene::createAround(cutting));
      runFrames(2);
      const int snipsBefore = timesPlayed("scissors");
      const Vec2 lastDot = centerOf(findNamed("shap")->getChildByTag(7));
      // A stroke across the last dot before the cutting has begun. Any snip it caused would count
      // in the total below.
      drag(lastDot + Vec2(50, 0), lastDot - Vec2(20, 0));

      ASSERT_TRUE(cut(*this, framesPerStroke));
      // Every third style takes nine snips, the others ten.
      EXPECT_EQ(timesPlayed("scissors") - snipsBefore, style % 3 == 0 ? 9 : 10);
      // The call comes some time after the last snip, so it is zero at first and exactly one after
      // the wait.
      EXPECT_EQ(timesDone, 0);
      runSeconds(3);
      EXPECT_EQ(timesDone, 1);
    }
    shoot(format("workshop/cut-out-%d", style));
  }
}

TEST_F(Workshop, ADroppedTapeHidesTheDotAndARecaughtOneKeepsIt) {
  ASSERT_TRUE(reach(Step::Measure));
  const HBSprite* tool = findByData("ruler");
  drag(centerOf(tool), design({550, 300}));
  runFrames(10);
  // Catches the tape ten frames into its way home. The dot must outlast the glide that was broken
  // off and go only when the touch is cancelled.
  touchDown(centerOf(tool));
  runSeconds(1);
  EXPECT_TRUE(findPicture("dot_1.png"));
  touchCancel();
  runSeconds(0.6f);
  EXPECT_FALSE(findPicture("dot_1.png"));
  EXPECT_EQ(tool->getPosition(), tool->getOriginPos());

  ASSERT_TRUE(layTape(*this) && pullTape(*this));
  runSeconds(0.6f);
  EXPECT_EQ(find<Label>()->getText(), "Bust:82cm");
}

TEST_F(Workshop, ATappedToolHopsTwiceAndNoHigherForASecondTap) {
  ASSERT_TRUE(reach(Step::Measure));
  const HBSprite* tool = findByData("ruler");
  float highest = 0;
  const auto watch = [&](int frames) {
    // The position is read before each frame runs. The highest value is kept across both watches,
    // so the second check would notice a hop piled on the first.
    for (; frames > 0; --frames, runFrames())
      highest = std::max(highest, tool->getPosition().y - tool->getOriginPos().y);
  };
  tap(tool);
  watch(25);
  EXPECT_NEAR(highest, 50, 6);
  tap(tool);
  watch(90);
  EXPECT_NEAR(highest, 50, 6);
  EXPECT_EQ(tool->getPosition(), tool->getOriginPos());
}

TEST_F(Workshop, NextWhileTheTapeGlidesHomeLeadsToPickersThatIgnoreTheBackKey) {
  ASSERT_TRUE(reach(Step::Measure) && measure(*this));
  // Becomes null when the model is destroyed, which shows that Next took the measuring step down
  // even with the tape still moving.
  const WeakPtr<Node> model = findPicture("bikinidesgin/model/");
  runSeconds(1);
  drag(centerOf(findByData("ruler")), design({300, 600}));
  ASSERT_TRUE(tapNext(*this));
  EXPECT_FALSE(model);
  pressBack();
  runSeconds(0.4f);
  ASSERT_TRUE(find<ChooseStyleLayer>() && tapNext(*this));
  pressBack();
  runSeconds(1);
  ASSERT_TRUE(find<ChooseColorLayer>() && tapNext(*this));

  ASSERT_TRUE(spray(*this) && iron(*this) && tapNext(*this));
  // Next was tapped in both pickers without a choice, so shape 1 and cloth 1 must be used.
  EXPECT_TRUE(findPicture("shape_1.png") && findPicture("cloth/1.png")) << "the choices of a player who made none";
}

TEST_F(Workshop, ALockedFabricIsChosenOnlyAfterItsVideo) {
  ASSERT_TRUE(reach(Step::Fabric));
  const std::vector<Tool*> swatches = findAll<Tool>();
  const auto locked =
      std::ranges::find_if(swatches, [](Tool* tool) { return tool->getChildByTag(ChooseColorLayer::kBadgeTag); });
  ASSERT_NE(locked, swatches.end());
  // Reads the number at the start of the path and ignores the rest, so the path must begin with
  // digits.
  const int colour = std::stoi((*locked)->getToolBean().targetPath);

  ASSERT_TRUE(tapFabric(*this, colour));
  runSeconds(0.2f);
  ASSERT_TRUE(sitThroughAd());
  // The video takes away the badge but leaves cloth 1 in place. Only the second tap chooses the
  // fabric.
  EXPECT_TRUE(findPicture("cloth/1.png"));
  EXPECT_FALSE((*locked)->getChildByTag(ChooseColorLayer::kBadgeTag));
  ASSERT_TRUE(tapFabric(*this, colour));
  EXPECT_TRUE(findPicture(clothPicture(colour)));
  EXPECT_EQ(timesPlayed("bikini_start"), 1);
  pressBack();
  EXPECT_TRUE(sitThroughAd() && find<ChooseColorLayer>());
}

TEST_F(Workshop, ASpotCountsOnceHoweverSoonItIsHitAgain) {
  ASSERT_TRUE(reach(Step::Spray));
  const HBSprite* sprayer = findByData(PressingStep::kSprayerData);
  const Vec2 onTable = centerOf(sprayer);
  // Places the finger so that the sprayer's judging point, not its middle, lands on the spot. With
  // the middle at (100, 100), the judging point at (70, 140) and the spot at (300, 500), the
  // finger goes to (330, 460).
  const Vec2 onSpot = centerOf(findPicture("water4.png")) + onTable - sprayer->getJudgePosition();
  touchDown(onTable);
  for (int pass = 0; pass < 5; ++pass) {
    touchMove(onSpot);
    findPicture("water4.png")->setOpacity(0);  // as it is until the fade has got going
    touchMove(onTable);
  }
  touchUp();
  runSeconds(2);
  EXPECT_EQ(timesPlayed("ui/spray"), 1);
  // Five passes earn the 25 of a single spot, and the rest of the step must still be playable
  // afterwards.
  EXPECT_FLOAT_EQ(progress(), 25);
  EXPECT_TRUE(spray(*this) && iron(*this));
}

TEST_F(Workshop, TheMachineStartsOnlyAtItsKnobAndFallsSilentWithTheScene) {
  ASSERT_TRUE(reach(Step::Sew));
  // A touch away from the knob; the two seconds give a wrongly started machine time to be heard.
  tap(design({320, 300}));
  runSeconds(2);
  EXPECT_EQ(timesPlayed("sewing"), 0);
  ASSERT_TRUE(startMachine(*this));

  app.onBackground();
  app.onForeground();
  runFrames(2);
  // The loop stays silent while the ad is up and comes back once, not twice, after it.
  EXPECT_EQ(loopingSounds(), 0u);
  ASSERT_TRUE(sitThroughAd());
  EXPECT_EQ(loopingSounds(), 1u);
  pressBack();
  ASSERT_TRUE(waitFor<MapScene>());
  EXPECT_EQ(loopingSounds(), 0u);
}

TEST_F(Workshop, AFreshModelWearsTheDesignOverDressUpsMakeUp) {
  // Uses model 2 in both scenes, so the make-up belongs to the model that the workshop will show.
  ASSERT_TRUE(enter<MakeUpScene>(&SceneEnterController::enterMakeupScene, 2) && makeup::paintLipsAndEyeShadow(*this));
  const Design design{.style = 6, .colour = 2};
  ASSERT_TRUE(reach(Step::Show, design));
  shoot("workshop/8-show-made-up");
  expectToWear(design);
  EXPECT_TRUE(find<Armature>()->getDisplay<Sprite>("dress_1_m")->getTexture()->path().ends_with("shadow/6_1.png"));
  EXPECT_FALSE(find<Armature>()->getDisplay("dress_1"));
  EXPECT_FLOAT_EQ(find<Armature>()->getDisplay("make")->getScale(), 0.23f);
}

TEST_F(Workshop, ADressedModelKeepsHerOutfitUnderTheDesign) {
  launch();
  GameData::getInstance()->setModelId(3);
  // The node is only a place to build her in. The reference kept here holds her beyond it, so that
  // the same object can be recognised in the show.
  const RefPtr<Armature> dressed = addDressedModel(*Node::create());
  storeDressedModel(dressed);
  const Design design{.style = 4, .colour = 7};
  ASSERT_TRUE(reach(Step::Show, design));
  shoot("workshop/8-show-dressed");
  EXPECT_EQ(find<Armature>(), dressed);
  EXPECT_TRUE(dressed->getDisplay("dress_1"));
  expectToWear(design);
}

TEST_F(Workshop, NextLeadsOnFromBesideAnOpenPhoto) {
  ASSERT_TRUE(reach(Step::Show) && takePhoto(*this));
  EXPECT_EQ(timesLogged("=============== BikiniDesignScene 声请权限"), 1);
  // A little off the middle of Next, with the photo still open; the touch must reach the button
  // all the same.
  tap(centerOf(nextButton()) + Vec2(20, -10));
  EXPECT_TRUE(waitFor<BackSpaScene>());
}

TEST_F(Workshop, APhotoNeedsItsOwnPermissionAndALivingScene) {
  ASSERT_TRUE(reach(Step::Show));
  host.permission = ScriptedHost::Permission::Refused;
  EXPECT_FALSE(takePhoto(*this));
  host.permission = ScriptedHost::Permission::Granted;
  for (int photo = 0; photo < 2; ++photo) ASSERT_TRUE(takePhoto(*this) && closePhoto(*this));
  // Two photos, each closed again, must not pile up cards in the panel.
  EXPECT_EQ(findNamed("show_Panel")->getChildren().size(), 1u);

  // Held by reference, so the last call uses whatever callback the manager has by then. A copy
  // would still be the old scene's.
  const auto& answer = RuntimePermissionManager::getInstance()->permissionCallback;
  // Code 2 is the booth's and must not start a photo here. The workshop's own code 1 comes below,
  // after its scene is destroyed, and must do nothing either, so the count stays at two.
  callIfSet(answer, 2, true);
  const WeakPtr<Node> scene = find<BikiniDesignScene>();
  pressBack();
  ASSERT_TRUE(waitFor<MapScene>() && !scene);
  callIfSet(answer, 1, true);
  runFrames(2);
  EXPECT_EQ(host.photos().size(), 2u);
}

}  // namespace
}  // namespace game::workshop
