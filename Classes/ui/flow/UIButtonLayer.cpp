/*
 * Handles a set of common buttons loaded from a layout file, telling them apart by node name.
 * Finished clicks on the home, map, more and rate buttons start their own action, and a finished
 * click on any button then goes to the delegate as well. Check boxes switch the audio or open and
 * close the list.
 */
#include "Classes/ui/flow/UIButtonLayer.h"

#include "Classes/bridge/KMVInternalLibManager.h"
#include "Classes/bridge/KMVMoreGameManager.h"
#include "Classes/bridge/PWAudioUtil.h"
#include "Classes/ui/flow/SceneEnterController.h"
#include "Classes/util/Callback.h"
#include "engine/action/Actions.h"

namespace game {
namespace {

constexpr const char* kMapButton = "public_btn_map";
constexpr const char* kMusicBox = "public_btn_music";
constexpr const char* kListBox = "public_btn_list";
constexpr float kSecondsShownOpen = 0.6f;

}  // namespace

bool UIButtonLayer::init(const std::string& layoutFile, bool) {
  if (!initWithCSBFile(layoutFile)) return false;
  // The box is selected when getAudioState returns false. A layout without it is accepted.
  if (auto* music = findByName<CheckBox>(kMusicBox)) music->setSelected(!PWAudioUtil::getInstance()->getAudioState());
  return true;
}

void UIButtonLayer::setMapBtnVisable(bool visible) {
  if (Node* button = findByName(kMapButton)) button->setVisible(visible);
}

void UIButtonLayer::playEnterAction() {
  playUIAction("in");
  // The 0.6 seconds run from this call, not from the end of the "in" animation.
  runAction(act::after(kSecondsShownOpen, [this] { playUIAction("close"); }));
}

void UIButtonLayer::playRewardBtnAnimate() {
  // One round takes 0.3 + 0.5 + 0.2 = 1 second, and two are played. Ending at 0 leaves the button
  // upright.
  const Action wiggle = act::sequence({act::rotateTo(0.3f, 10), act::rotateTo(0.5f, -10), act::rotateTo(0.2f, 0)});
  if (Node* button = findByName("public_btn_reward")) button->runAction(act::repeat(wiggle, 2));
}

void UIButtonLayer::onButtonClick(Widget* sender, Widget::TouchEventType type) {
  if (type != Widget::TouchEventType::ENDED) return;
  const std::string& name = sender->getName();
  if (name == "public_btn_home") SceneEnterController::getInstance()->dialogEnterHomeScene(sender);
  if (name == kMapButton) SceneEnterController::getInstance()->enterMapScene();
  if (name == "public_btn_more") KMVMoreGameManager::getInstance()->show(kMoreGamesFromButton);
  if (name == "public_btn_rate") KMVInternalLibManager::getInstance()->rateUs();
  callIfSet(delegate_, sender, type);
}

void UIButtonLayer::onCheckBoxClick(CheckBox* sender, CheckBox::EventType type) {
  // This toggles whatever type says, so the box matches the audio only because init set it from
  // the audio state.
  if (sender->getName() == kMusicBox) PWAudioUtil::getInstance()->switchAllAudio();
  if (sender->getName() != kListBox) return;
  playUIAction(type == CheckBox::EventType::SELECTED ? "open" : "close");
  PWAudioUtil::getInstance()->playEffect("sound/ui/button_shop_pop.mp3");
}

}  // namespace game
