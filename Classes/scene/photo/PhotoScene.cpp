/*
 * Runs the photo booth by sending each button and check box, recognised by its name, to the
 * figures, the effects, the camera or one of the two panels. init() builds these in order and
 * fails if the layout or a needed panel is bad. Choosing a friend or a background changes the
 * picture and closes its panel, and a locked friend leads to a video instead. The bar of effects
 * is opened and closed by clips of the scene's own timeline.
 */
#include "Classes/scene/photo/PhotoScene.h"

#include "Classes/bridge/KMVInternalLibManager.h"
#include "Classes/bridge/RewardManager.h"
#include "Classes/component/depends/UtilSet.h"
#include "Classes/scene/common/DressedModel.h"
#include "Classes/scene/common/Photos.h"
#include "Classes/scene/common/Props.h"
#include "Classes/ui/PWVisibleRect.h"
#include "Classes/ui/flow/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"

namespace game {
namespace {

constexpr int kNextZ = 50, kHudZ = 100, kFriendPanelZ = 101, kBackgroundPanelZ = 105;
constexpr float kLayoutLift = 100;
constexpr float kNextFromRight = 14, kNextFromTop = 112, kNextBelowBanner = 237;
constexpr float kFriendsPulseScale = 1.1f, kFriendsPulseSeconds = 0.75f;
constexpr float kShortestBlinkInterval = 5, kLongestBlinkInterval = 10;
constexpr float kBarPreviewSeconds = 0.5f, kFriendStandbyDelay = 1;
constexpr int kParticleVoices = 3;

constexpr const char* kClick = "sound/ui/button_common2.mp3";
constexpr const char* kMagic = "sound/ui/magic.mp3";
// One video unlocks all the friends who are locked.
constexpr const char* kFriendCategory = "photoman";
constexpr const char* kFriendReward = "photoman1";

std::string backgroundPicture(int number) { return format("content/bg/photo_bg%d.jpg", number); }
std::string backgroundTune(int number) { return format("sound/bg/photo_bgm%d.mp3", number); }

// The digit that ends the name of a control, if it is one of that family.
std::optional<int> numberIn(const std::string& name, const char* family) {
  // The search fails on an empty name, so back() is not reached then. Just the last character is
  // read: "show_btn_bg3" gives 3, but a name ending in 12 would give 2, so a family can have at
  // most the numbers 0 to 9.
  if (name.find(family) == std::string::npos) return std::nullopt;
  return std::atoi(&name.back());
}

}  // namespace

PhotoScene::~PhotoScene() {
  armatures().unload(kDressedModelFile);
  // The children go before the purge, because a texture that one of them still uses would not
  // count as unused.
  removeAllChildren();
  textures().purgeUnused();
}

bool PhotoScene::init() {
  if (!initWithCSBFile("show_btn.csb") || !getRoot()) return false;
  setBackground(backgroundPicture(GameData::getInstance()->getPhotoBgId()));
  // Has to come before the blinking, which needs the model loaded here.
  figures_.initModel(*getContentLayer());
  keepBlinking(*this, figures_.getModel(), UtilSet::randomF(kShortestBlinkInterval, kLongestBlinkInterval, 2));
  initButtons();
  addButtonLayer(kHudZ);
  // The first set-up that fails ends the chain and makes init() fail, since the button handlers
  // use these panels without checking them.
  return camera_.initPhotoShowWidget() && initChooseModelWidget() && initChooseBgNode();
}

void PhotoScene::initButtons() {
  getRoot()->setPositionY(getRoot()->getPosition().y + kLayoutLift);
  if (Node* people = findViewByName(getRoot(), "btn_people"))
    people->runAction(pulse(kFriendsPulseScale, kFriendsPulseSeconds, kFriendsPulseSeconds));
  if (auto* unused = findViewByName<Button>(getRoot(), "public_btn_down")) {
    unused->setVisible(false);
    unused->setEnabled(false);
  }

  Button* next = orBlank(Button::create("studio/ui/studio_ui/public/public_btn_next.png"));
  next->setName("public_btn_next");
  // With ads on and a network, room is left for a banner: the button then sits 237 from the top
  // instead of 112, which is 125 lower.
  const bool expectsBanner = adsAreOn() && KMVInternalLibManager::getInstance()->checkNetworkAvailable();
  PWVisibleRect::setPosition(next, kNextFromRight, expectsBanner ? kNextBelowBanner : kNextFromTop, BORDER_RIGHT,
                             BORDER_TOP);
  // Routes its clicks to onButtonClick(), which knows it by the name set above.
  setClickForBtns(next);
  addToUILayer(next, kNextZ);
}

std::string PhotoScene::music() const { return backgroundTune(1); }

// The bar of effects shows itself for a moment, so that the player knows it is there.
void PhotoScene::onFirstEnter() {
  playSound("sound/model/photo/photo_start.mp3");
  showHideButton();
  playTimeline("in");
  // The preview leaves particleBarOpen false. If the player taps the bar's button within the half
  // second, the flag turns true and the bar stays open.
  const auto closeParticleBarLater = [this] {
    if (!particleBarOpen) hideParticleButton();
  };
  runAction(act::after(kBarPreviewSeconds, closeParticleBarLater));
}

void PhotoScene::onExit() {
  // The scene may be left in the middle of a blink, and a stored model would carry closed eyes
  // into the next scene.
  openModelEyes(figures_.getModel());
  Activity::onExit();
}

void PhotoScene::onButtonClick(Widget* sender, Widget::TouchEventType type) {
  // Other stages of a touch are ignored, so a button acts once, on release.
  if (type != Widget::TouchEventType::ENDED) return;
  const std::string& name = sender->getName();
  if (name == "btn_people") {
    showChooseModelWidget();
  } else if (name == "btn_no") {
    // Friend 0 is the companion from the start, so this undoes an earlier choice.
    figures_.changeOtherModel(0);
    hideChooseModelWidget();
  } else if (const auto friendNumber = numberIn(name, "btn_people_")) {
    chooseFriend(*friendNumber);
  } else if (name == "btn_camera") {
    playSound("sound/ui/button_camera.mp3");
    camera_.takePhoto();
  } else if (name == "btn_particle") {
    toggleParticleBar();
  } else if (name == "btn_mail") {
    camera_.sendeMail();
  } else if (name == "btn_bg") {
    showBackgroundPanel();
  } else if (name == "show_btn_close") {
    playSound(kClick);
    hideBackgroundPanel();
  } else if (const auto backgroundNumber = numberIn(name, "show_btn_bg")) {
    chooseBackground(*backgroundNumber);
  } else if (name == "show_frame_close") {
    playSound(kClick);
    camera_.hidePhotoPanel();
  } else if (name == "public_btn_next") {
    playSound("sound/ui/button_next.mp3");
    leave(&SceneEnterController::enterMini1Scene);
  }
}

// Ticking and unticking arrive here alike. The event type is not needed, as effects_ keeps track
// of what is running.
void PhotoScene::onCheckBoxClick(CheckBox* sender, CheckBox::EventType) {
  const auto number = numberIn(sender->getName(), "btn_particle_");
  if (!number) return;
  playSound(kMagic);
  // Picks one of the voices 1 to 3.
  if (effects_.playParticleSystem(*getContentLayer(), *number))
    remark(format("sound/model/photo/photo_particle%d.mp3", randomBelow(kParticleVoices) + 1));
}

bool PhotoScene::initChooseModelWidget() {
  friendPanel = PopUpPanel(addHiddenPanel(*this, "show_3.csb", kFriendPanelZ));
  Node* backing = findViewByName(friendPanel.layout(), "show3_abs");
  if (!backing) return false;
  TouchListener* friendPanelListener = backing->addTouchListener();
  friendPanelListener->onBegan = [this](const Touch&) { return onFriendPanelTouch(); };
  return true;
}

// Hears the touches beside the board, which also go on to whatever lies there.
bool PhotoScene::onFriendPanelTouch() {
  // Touches also arrive while the panel is closed; hide() then returns without doing anything.
  hideChooseModelWidget();
  return true;
}

void PhotoScene::showChooseModelWidget() {
  PWAudioUtil::getInstance()->stopAllEffect();
  playSound("sound/model/photo/photo_choosefriend.mp3");
  // Refreshed at each opening, because ads or the reward may have changed since the last one.
  updateFriendBadge();
  friendPanel.show(kFriendStandbyDelay);
}

void PhotoScene::updateFriendBadge() {
  // The badge shows while ads are on and the reward has not yet been earned.
  if (Node* badge = friendPanel.find("public_btn_free"))
    badge->setVisible(adsAreOn() && !RewardManager::getInstance()->isPackageRewarded(kFriendReward));
}

void PhotoScene::chooseFriend(int number) {
  // A locked friend leaves the picture and the panel as they are. The callback just refreshes the
  // badge, so the player has to tap the friend again.
  if (VideoUnlock::isItemLocked(kFriendCategory, number))
    return unlock_.showRewardAds(kFriendReward, [this] { updateFriendBadge(); });
  figures_.changeOtherModel(number);
  hideChooseModelWidget();
  // Silences the invitation from showChooseModelWidget(), which may still be speaking, before the
  // new sounds start.
  PWAudioUtil::getInstance()->stopAllEffect();
  playSound(kMagic);
  playSound(format("sound/model/photo/photo_character%d.mp3", number));
}

bool PhotoScene::initChooseBgNode() {
  backgroundPanel = PopUpPanel(addHiddenPanel(*this, "show_2.csb", kBackgroundPanelZ));
  // A panel without a layout must not be used, so its absence fails init().
  return static_cast<bool>(backgroundPanel);
}

void PhotoScene::showBackgroundPanel() {
  backgroundPanel.show();
  remark("sound/model/photo/photo_background.mp3");
}

void PhotoScene::chooseBackground(int number) {
  playMusic(backgroundTune(number));
  setBackground(backgroundPicture(number));
  backgroundPanel.hide();
}

void PhotoScene::toggleParticleBar() {
  playSound(kClick);
  // Flipped first, so that the flag already describes the state that the chosen clip leads to.
  particleBarOpen = !particleBarOpen;
  particleBarOpen ? showHideButton() : hideParticleButton();
}

void PhotoScene::remark(const std::string& voice) {
  // Affects sounds started through this method alone; the friends' voices are played directly and
  // not tracked.
  stopSound(voiceSoundId);
  voiceSoundId = playSound(voice);
}

}  // namespace game
