/*
 * Plays the photo booth through touches and checks what the player would see, hear and keep:
 * scene, tunes, alerts, saved pictures and mail. Tests begin with enterBooth, which waits for the
 * buttons, and go on with the steps of PhotoPlayer.h, whose answers are asserted so that a step
 * without effect ends the test. One suite plays the game through on every screen, one compares
 * files with screenshots, and the others start from a fixture already in the booth. The scripted
 * host plays the phone: its network and permission are set before a step, and its photos, mails
 * and alerts are read after it.
 */
#include "Classes/scene/photo/PhotoScene.h"

#include "Classes/bridge/wire/RuntimePermissionJNI.h"
#include "Classes/scene/common/DressedModel.h"
#include "Classes/scene/common/Photos.h"
#include "Classes/scene/map/MapScene.h"
#include "Classes/scene/pool/CleanPoolScene.h"
#include "Classes/ui/flow/GameData.h"
#include "engine/particle/ParticleSystem.h"
#include "tests/scene/photo/PhotoPlayer.h"
#include "tests/support/Dragging.h"
#include "tests/support/FullDisk.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using namespace photo;

// Null when the buttons did not settle, so that one assertion on the result covers both entering
// and waiting.
PhotoScene* enterBooth(GameSession& game, int model = 1) {
  PhotoScene* booth = game.enter<PhotoScene>(&SceneEnterController::enterPhotoScene, model);
  return settle(game) ? booth : nullptr;
}

// The share of a picture's pixels that are plainly not those in the middle of a screenshot.
float mismatch(const Image& picture, const Image& screen) {
  // A channel that is off by 64 still passes and one off by 65 does not, which leaves room for
  // lossy compression.
  constexpr int kJpegNoise = 64;
  // Centres the picture on the screen. A picture of 640 by 960 starts at left 40, top 0 on a
  // screen of 720 by 960, and at left 0, top 230 on one of 640 by 1420. It must not be larger than
  // the screen, or the offsets turn negative.
  const int left = (screen.width() - picture.width()) / 2, top = (screen.height() - picture.height()) / 2;
  int wrong = 0;
  for (int row = 0; row < picture.height(); ++row) {
    for (int column = 0; column < picture.width(); ++column) {
      const Color a = picture.at(column, row), b = screen.at(left + column, top + row);
      // The worst of the three channels decides, so a pixel counts once however many of them are
      // off. Alpha is not compared.
      wrong += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kJpegNoise;
    }
  }
  // Without the cast this would be a whole-number division, and each share below one would come
  // out as 0.
  return static_cast<float>(wrong) / picture.pixels().size();
}

// Shows each node again whatever it was before, so pass only nodes that are visible now; a hidden
// one would stay shown after the call.
Image screenshotWithout(GameSession& game, const std::vector<Node*>& nodes) {
  for (Node* node : nodes) node->setVisible(false);
  Image screen = game.screenshot();
  for (Node* node : nodes) node->setVisible(true);
  return screen;
}

using PhotoShapes = EveryScreenTest;

// Each step needs the state the one before it left, hence the assertions. The mail is only
// expected: if it fails, closing the card and the way to the pool are still tested.
TEST_P(PhotoShapes, IsPlayedFromThePuppyToTheMail) {
  ASSERT_TRUE(enterBooth(*this));
  shoot("photo/1-start");
  press(*this, "btn_people");
  shoot("photo/2-friends");
  press(*this, "btn_people_1");
  press(*this, "btn_bg");
  shoot("photo/3-backgrounds");
  press(*this, "show_btn_bg2");
  EXPECT_TRUE(Audio::instance().musicPath().ends_with("photo_bgm2.mp3"));
  ASSERT_TRUE(toggleAllEffects(*this));
  shoot("photo/4-effects");
  ASSERT_TRUE(takePhoto(*this));
  shoot("photo/5-card");
  EXPECT_TRUE(mailPhoto(*this));
  ASSERT_TRUE(closePhoto(*this));
  ASSERT_TRUE(finish(*this));
  EXPECT_TRUE(waitFor<CleanPoolScene>());
}
ON_EVERY_SCREEN(PhotoShapes);

// On these screens a point is a pixel, so that files can be compared with screenshots.
using PhotoFiles = EveryScreenTest;
// One screen is wider than the 640 by 960 photo and the other is taller, so both the side margins
// and those above and below are cut away in a comparison.
INSTANTIATE_TEST_SUITE_P(Screen, PhotoFiles, ::testing::Values(Size(720, 960), Size(640, 1420)),
                         ::testing::PrintToStringParamName());

// The scene is frozen and pictured first, then photographed. Of the photo's 614400 pixels at most
// 1228 may differ from the right view, while more than 6144 must differ from each wrong one. The
// second limit proves that the comparison would notice a missing figure, missing effects or a
// visible button.
TEST_P(PhotoFiles, ShowFiguresAndEffectsUprightWithoutButtons) {
  constexpr float kSame = 0.002f, kDifferent = 0.01f;
  PhotoScene* booth = enterBooth(*this);
  ASSERT_TRUE(booth && chooseFriend(*this, 2) && toggleAllEffects(*this));
  std::vector<Node*> effects;
  for (Node* effect : findAll<ParticleSystem>()) effects.push_back(effect);
  // Brings animations and particles to a standstill, since screenshots and photo are taken at
  // different frames and would otherwise differ by movement alone. Widgets are left out and keep
  // their own updates and actions.
  for (Node* moving : findAll<Node>()) {
    if (dynamic_cast<Widget*>(moving)) continue;
    moving->unscheduleUpdate();
    moving->stopAllActions();
  }
  Node* ui = booth->getUILayer();
  const Image bare = screenshotWithout(*this, {ui});
  // The views a faulty photo might show: with the buttons, without the model, without the friend
  // and, added below, without the effects. Braced lists are evaluated from left to right, and each
  // call shows its nodes again before the next picture is taken.
  std::vector<Image> wrongViews = {screenshot(), screenshotWithout(*this, {ui, find<Armature>()}),
                                   screenshotWithout(*this, {ui, findPicture("content/show/people_2")})};
  effects.push_back(ui);
  wrongViews.push_back(screenshotWithout(*this, effects));

  // All reference views must exist by now, because the photo's card would appear in them from here
  // on.
  ASSERT_TRUE(takePhoto(*this));
  EXPECT_EQ(host.alerts(), TextList{"Save Successfully!"});
  const auto saved = Image::load(host.photos().at(0));
  ASSERT_TRUE(saved);
  // The file keeps this size on both screens, wide or tall.
  EXPECT_EQ(saved->size(), Size(640, 960));
  EXPECT_LT(mismatch(*saved, bare), kSame);
  for (const Image& view : wrongViews) EXPECT_GT(mismatch(*saved, view), kDifferent);

  const Node* shown = findNamed("RenderSprite");
  // The two points lie near opposite ends of the 960 high photo, so the card is tested for being
  // the right way up as well as for its colours.
  for (const Vec2 plain : {Vec2(130, 940), Vec2(400, 60)})
    EXPECT_TRUE(isNear(pixelAt(shown->convertToWorldSpace(plain)), saved->colorAt(plain), 60));

  ASSERT_TRUE(mailPhoto(*this));
  const std::string mail = host.mails().at(0);
  EXPECT_TRUE(mail.starts_with("Brizzo! The Zorbellas Pool Party Summer Fun!|Hey, my dear friend,Welcome"));
  // The host keeps a mail as one string with its parts split by bars. The attachment's path is the
  // last part, so the search runs from the end.
  const auto attached = Image::load(mail.substr(mail.rfind('|') + 1));
  ASSERT_TRUE(attached);
  saveShot("photo/mail", *attached);
  EXPECT_EQ(attached->size(), findNamed("show4_abs")->getContentSize());
  // Hidden buttons are left out, because screenshotWithout would show them afterwards and spoil
  // the last comparison.
  std::vector<Node*> buttons;
  for (Button* button : findAll<Button>())
    if (button->isShown()) buttons.push_back(button);
  // Zero means that no pixel is off by more than the noise limit, not that the pictures are equal
  // to the bit.
  EXPECT_EQ(mismatch(*attached, screenshotWithout(*this, buttons)), 0);
  EXPECT_GT(mismatch(*attached, screenshot()), kSame);
}

class PhotoBooth : public GameTest {
 protected:
  void SetUp() override { ASSERT_TRUE(enterBooth(*this, 3)); }

  // Comes back with enterBooth's default model 1, not with the 3 of SetUp.
  bool leaveAndReturn() {
    pressBack();
    return waitFor<MapScene>() && enterBooth(*this);
  }
  // Delivers an answer directly, past the host's permission setting, so that a test can choose
  // when it comes and whose request code it carries.
  static void grant(Photographer who) { RuntimePermissionJNI::getInstance()->onNotifyGranted(who.requestCode, true); }
};

// The remainder sends friends 1, 2, 3, 4, 0 and 1 to places 1 to 6, so the puppy and all four
// others get a turn.
TEST_F(PhotoBooth, EveryPlaceHasItsTuneAndEveryEffectComesAndGoes) {
  for (int number = 1; number <= kEffectCount; ++number) {
    SCOPED_TRACE(number);
    ASSERT_TRUE(chooseFriend(*this, number % 5) && chooseBackground(*this, number));
    EXPECT_TRUE(Audio::instance().musicPath().ends_with(format("photo_bgm%d.mp3", number)));
    ASSERT_TRUE(toggleEffect(*this, number));
    runSeconds(4);
    shoot(format("photo/place-%d", number));
    const auto emitters = findAll<ParticleSystem>();
    ASSERT_EQ(emitters.size(), number == 3 ? 3u : 1u);
    // The files are numbered the other way round: effect 1 plays particle6 and effect 6 plays
    // particle1.
    EXPECT_EQ(emitters[0]->getPath(), format("particle/particle%d.plist", 7 - number));
    EXPECT_GT(emitters[0]->getParticleCount(), 10);

    // Counted after the effect came on, so that the difference covers only its going: one more
    // sound for effects 3 and 4, none for the others.
    const int remarks = timesPlayed("photo_particle");
    ASSERT_TRUE(toggleEffect(*this, number));
    EXPECT_FALSE(find<ParticleSystem>());
    EXPECT_EQ(timesPlayed("photo_particle") - remarks, number == 3 || number == 4);
  }
}

// Without a network the tap on friend 4 raises an alert and leaves the puppy in place. Once the
// video has been watched, friend 3 must come without one, even after leaving the booth and
// returning.
TEST_F(PhotoBooth, OneVideoUnlocksBothFriendsAndTheBadgeStaysAway) {
  press(*this, "btn_people");
  host.network = false;
  press(*this, "btn_people_4");
  EXPECT_EQ(host.alerts().size(), 1u);
  EXPECT_TRUE(isShown("public_btn_free"));
  EXPECT_TRUE(findPicture("content/show/people_0"));

  host.network = true;
  press(*this, "btn_people_4");
  ASSERT_TRUE(sitThroughAd() && settle(*this));
  EXPECT_TRUE(isShown("btn_people_4"));
  EXPECT_FALSE(isShown("public_btn_free"));

  ASSERT_TRUE(leaveAndReturn());
  press(*this, "btn_people");
  EXPECT_FALSE(isShown("public_btn_free"));
  press(*this, "btn_people_3");
  EXPECT_TRUE(findPicture("content/show/people_3"));
}

TEST_F(PhotoBooth, FriendPanelClosesAtATouchBesideItButNotWhenAskedForAgain) {
  press(*this, "btn_people");
  press(*this, "btn_people");
  // Long enough for the panel to fold up if the second press had closed it.
  runSeconds(2);
  EXPECT_TRUE(isShown("btn_no"));
  tap(design({320, 900}));
  runSeconds(0.4f);
  EXPECT_FALSE(isShown("btn_no"));
}

// A drag from 50 below her position is ignored. One that starts 20 above it and ends at (100, 50)
// moves her by (100, 30), the finger's path, rather than putting her under the finger. After the
// last drag her box may reach 200 and 300 beyond the 640 by 960 area, and no further.
TEST_F(PhotoBooth, ModelIsHeldByHerUpperHalfAndComesBackWithinReach) {
  const Armature* model = find<Armature>();
  const Vec2 start = model->getPosition();
  drag(start - Vec2(0, 50), start + Vec2(100, -50));
  EXPECT_TRUE(isNear(model->getPosition(), start));
  drag(start + Vec2(0, 20), start + Vec2(100, 50));
  EXPECT_TRUE(isNear(model->getPosition(), start + Vec2(100, 30)));
  drag(model->getPosition() + Vec2(-90, 10), {639, 959});
  EXPECT_TRUE(isNear(model->getBoundingBox().farCorner(), {640 + 200, 960 + 300}));
}

TEST_F(PhotoBooth, StoredModelLeavesWithOpenEyesAndWithoutTheBoothsGrip) {
  const RefPtr<Armature> model = find<Armature>();
  storeDressedModel(model);
  const Node* lids = model->getDisplay("f_close_eye1");
  // Leaves in the middle of a blink. With her eyes open already, the check for transparent lids
  // would prove nothing.
  ASSERT_TRUE(runUntil([&] { return lids->getOpacity() == 255; }, 11));
  director().replaceScene(Scene::create());
  runFrames(3);
  EXPECT_EQ(lids->getOpacity(), 0);
  EXPECT_TRUE(model->getDisplay("eye_shadow")->isVisible());

  ASSERT_EQ(addDressedModel(*director().getRunningScene()), model);
  const Vec2 start = model->getPosition();
  // The same drag that moves her in the booth must leave her where she is in another scene.
  drag(start + Vec2(0, 20), start + Vec2(100, 50));
  EXPECT_TRUE(isNear(model->getPosition(), start));
}

TEST_F(PhotoBooth, NoPhotoWithoutItsOwnPermission) {
  host.permission = ScriptedHost::Permission::Refused;
  EXPECT_FALSE(takePhoto(*this));
  EXPECT_EQ(timesLogged("=============== PhotoScene 声请权限"), 1);
  EXPECT_EQ(timesLogged("was not  granted,requestcode = 2"), 1);
  // An answer with the workshop's code must not start a photo here.
  grant(kWorkshopPhotographer);
  runSeconds(1);

  host.permission = ScriptedHost::Permission::Unanswered;
  EXPECT_FALSE(takePhoto(*this));
  // The request is still open when its scene goes. The booth's own code then arrives in a new
  // booth that has asked for nothing, and no photo may follow.
  ASSERT_TRUE(leaveAndReturn());
  grant(kBoothPhotographer);
  runSeconds(1);
  EXPECT_TRUE(host.photos().empty());
  EXPECT_TRUE(host.alerts().empty());
}

TEST_F(PhotoBooth, OnePhotoAtATimeAndLeavingDuringOneBlocksNoOther) {
  tapNamed("btn_camera");
  tapNamed("btn_camera");
  runFrames(3);
  EXPECT_EQ(host.photos().size(), 1u);
  // The file is written but the card is not up yet, so the scene is replaced in the middle of a
  // photo. The new booth must still take two more, which makes three files.
  ASSERT_FALSE(isShown("RenderSprite"));
  director().replaceScene(PhotoScene::scene());
  ASSERT_TRUE(settle(*this));
  ASSERT_TRUE(takePhoto(*this) && closePhoto(*this) && takePhoto(*this));
  EXPECT_EQ(host.photos().size(), 3u);
  // The second card must replace the closed one, not join it.
  EXPECT_EQ(findNamed("show_Panel")->getChildren().size(), 1u);
}

TEST_F(PhotoBooth, FullDiskStillShowsThePhotoButStartsNoMail) {
  {
    // The disk is full only inside these braces. The photo still gets its card, and the mail tried
    // from that same card works once there is room again.
    const FullDisk full;
    EXPECT_TRUE(takePhoto(*this));
    EXPECT_FALSE(mailPhoto(*this));
  }
  // One alert from the photo and one from the mail.
  EXPECT_EQ(host.alerts(), (TextList{"Save Failed!", "Save Failed!"}));
  takeFailures();
  EXPECT_TRUE(mailPhoto(*this));
}

}  // namespace
}  // namespace game
