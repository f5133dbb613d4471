/*
 * Shows four animated models and lets the player pick one by touch. Each figure has a touch area
 * tagged with the model's number, and the area's data string records whether she is highlighted.
 * The first tap highlights a model; the next one on her starts a video if she is locked, or else
 * stores her number and enters the map. init adds the models before it calls initUI, because
 * initUI reads the touch areas.
 */
#include "Classes/scene/home/HomeScene.h"

#include "Classes/bridge/Analytics.h"
#include "Classes/bridge/KMVMoreGameButton.h"
#include "Classes/component/depends/GameHelper.h"
#include "Classes/scene/common/Figures.h"
#include "Classes/ui/PWVisibleRect.h"
#include "Classes/ui/PopDialog.h"
#include "Classes/ui/flow/GameData.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

// The figure and its touch area are placed separately, both through PWVisibleRect.
struct Model {
  const char* name;
  Vec2 position;
  Vec2 areaCenter;
  Size areaSize;
};

// A model's place in this table, counted from 1, is her number. It picks her animation, name node,
// sound and reward, so reordering the rows means renaming those too.
constexpr Model kModels[] = {{"Lily", {200, -450}, {200, 200}, {250, 400}},
                             {"Taylor", {400, -450}, {500, 200}, {250, 400}},
                             {"Selena", {200, -200}, {250, 550}, {250, 300}},
                             {"Jasmine", {500, -250}, {500, 550}, {250, 300}}};
constexpr int kModelCount = std::size(kModels);
constexpr int kLockedModel = 2;
// Figures get 10, 9, 8 and 7 in table order, so earlier ones cover later ones. The touch areas lie
// above them all.
constexpr int kFrontModelZ = 10, kPickAreaZ = 50;
constexpr float kIntroSeconds = 2;
constexpr float kMoreGamesLift = 100;
constexpr const char* kIdle = "1";
constexpr const char* kHighlighted = "01";
constexpr const char* kTouched = "touched";

}  // namespace

bool HomeScene::init() {
  if (!initWithCSBFile("home.csb")) return false;
  setBackground("content/bg/bg_home.jpg");
  if (!addModel()) return false;
  initUI();
  addMoreGamesButton();
  initLock();
  return true;
}

bool HomeScene::addModel() {
  for (int number = 1; const Model& model : kModels) {
    Skeleton* skeleton = loadFigure(format("animation/home/model_%d", number), kIdle);
    if (!skeleton) return false;
    PWVisibleRect::setPosition(skeleton, model.position);
    addToContentLayer(skeleton, kFrontModelZ - (number - 1));
    models_.push_back(skeleton);

    TouchLayer* area = TouchLayer::create(model.areaSize);
    PWVisibleRect::setPosition(area, model.areaCenter);
    area->setTouchEventCallBack(std::bind_front(&HomeScene::touchLayerCall, this));
    // The number goes in as the tag before it is increased, and touchLayerCall reads it back from
    // there.
    addToContentLayer(area, kPickAreaZ, number++);
    pickAreas_.push_back(area);
  }
  return true;
}

void HomeScene::addMoreGamesButton() {
  KMVMoreGameButton* button = KMVMoreGameButton::create(false);
  if (!button) return;
  button->showButton(this, false);
  button->setClickCall([this](KMVMoreGameButton*) { clickedMoreGameButton(); });
  button->setPositionY(button->getPosition().y + kMoreGamesLift);
}

void HomeScene::clickedMoreGameButton() { KMVMoreGameManager::getInstance()->show(kMoreGamesFromButton); }

// Only the highlighted model shows her name.
void HomeScene::initUI() {
  // Before the first tap no area is marked as touched, so all the names start hidden.
  for (int number = 1; number <= kModelCount; ++number)
    if (Node* name = findByName(format("model_%d", number)))
      name->setVisible(pickAreas_[number - 1]->getData() == kTouched);
}

// Runs at the start and again after a grant, when the badge goes if the model is no longer locked.
void HomeScene::initLock() {
  if (Node* badge = findByName("public_btn_free")) badge->setVisible(VideoUnlock::isItemLocked("model", kLockedModel));
}

void HomeScene::onFirstEnter() {
  playTimeline("in");
  Analytics::getInstance()->sendScreenEvent("vekko2.0_character");
  playSound("sound/model/home/title.mp3");
  // The standby animation loops once the two seconds of the intro are over.
  runAction(act::after(kIntroSeconds, [this] { playTimeline("standby", true); }));
}

void HomeScene::onExit() {
  KMVMoreGameManager::getInstance()->delegate = nullptr;
  Activity::onExit();
}

void HomeScene::touchLayerCall(TouchLayer* area, TouchLayer::TouchEventType type) {
  if (type != TouchLayer::TouchEventType::ENDED) return;
  const int model = area->getTag();
  if (area->getData() != kTouched)
    highlight(model);
  else if (VideoUnlock::isItemLocked("model", model))
    unlock_.showRewardAds("model2", [this] { initLock(); });
  else
    choose(model);
}

void HomeScene::highlight(int model) {
  // Every figure is sent back to idle first, so the one highlighted before does not stay so.
  for (Skeleton* skeleton : models_) skeleton->queue(kIdle, true);
  models_[model - 1]->queue(kHighlighted, true);
  // The marks must change before initUI, which shows names by them.
  for (TouchLayer* area : pickAreas_) area->setData(area->getTag() == model ? kTouched : "");
  initUI();
  playSound(format("sound/model/home/model%d.mp3", model));
}

void HomeScene::choose(int model) {
  playSound("sound/ui/magic.mp3");
  GameHelper::lockScreen();
  GameData& data = *GameData::getInstance();
  // The stored makeup and clothes show the model who wore them.
  if (data.getModelId() != model) data.clearAllData();
  data.setModelId(model);
  Analytics::getInstance()->sendEvent("SelectedModel", kModels[model - 1].name);
  SceneEnterController::getInstance()->enterMapSceneWithAds();
}

bool HomeScene::onBackKeyDown() {
  // The game quits only through the popup's callback, not on the key itself.
  PopDialog::showInNode(
      director().getRunningScene(), "title1", [] { director().quit(); }, getUILayer(), nullptr, "popup.csb");
  return true;
}

}  // namespace game
