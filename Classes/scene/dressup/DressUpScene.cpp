#include "Classes/scene/dressup/DressUpScene.h"

#include "Classes/component/depends/GameHelper.h"
#include "Classes/scene/common/DressedModel.h"
#include "Classes/scene/common/Props.h"

namespace game {
namespace {

constexpr const char* kNextButton = "public_btn_next_1";
constexpr float kPulseSeconds = 1.5f, kPulseLarge = 0.9f, kPulseSmall = 0.8f;
constexpr int kShortestBlinkInterval = 5, kLongestBlinkInterval = 10;
constexpr int kButtonLayerZ = 100;
constexpr float kTableSeconds = 0.25f;
// How much of the table still shows when it makes way for the shoes.
constexpr float kTableTopForShoes = 35;

}  // namespace

DressUpScene::~DressUpScene() { armatures().unload(kDressedModelFile); }

bool DressUpScene::init() {
  if (!initWithCSBFile("dress.csb") || !model || !tray_) return false;
  setBackground("content/bg/bg_dress.jpg");
  initUI();
  initNeedHiddenPanel();
  blinkEye(*this, model);
  keepBlinking(*this, model, GameHelper::getRandNum(kShortestBlinkInterval, kLongestBlinkInterval));
  addButtonLayer(kButtonLayerZ);
  initRandMusic();
  return true;
}

void DressUpScene::onExit() {
  storeDressedModel(model);
  Activity::onExit();
}

void DressUpScene::initModel() { model = addDressedModel(*getContentLayer()); }

void DressUpScene::initUI() {
  if (Node* next = findViewByName(getRoot(), kNextButton))
    next->runAction(pulse(kPulseLarge, kPulseSeconds, kPulseSeconds, kPulseSmall));
}

void DressUpScene::onButtonClick(Widget* sender, Widget::TouchEventType type) {
  if (type == Widget::TouchEventType::ENDED && sender->getName() == kNextButton)
    lockAndLeave(nullptr, &SceneEnterController::enterMini1Scene);
}

void DressUpScene::initNeedHiddenPanel() {
  table_ = findViewByName(getRoot(), "table");
  tableSwitch_ = findViewByName<CheckBox>(getRoot(), "dress_down");
  if (!table_ || !tableSwitch_) return;
  raisedTablePosition_ = table_->getPosition();
  tableSwitch_->setChangeCallback([this](CheckBox*, CheckBox::EventType type) {
    playSound("sound/ui/button1.mp3");
    moveTable(type == CheckBox::EventType::SELECTED ? table_->getContentSize().height : 0);
  });
}

// The shoes are at her feet, behind the raised table. Once lowered, for whatever reason, the table stays where it is,
// so that however often shoes are chosen it never sinks further and takes its switch out of reach.
void DressUpScene::lowerTableForShoes() {
  if (!table_ || !tableSwitch_ || tableSwitch_->isSelected()) return;
  tableSwitch_->setSelected(true);
  moveTable(table_->getContentSize().height - kTableTopForShoes);
}

// Measured from the raised place, so that the table has no places but the raised one and its two lowered ones.
void DressUpScene::moveTable(float below) {
  GameHelper::lockScreen();
  const Action move = act::moveTo(kTableSeconds, raisedTablePosition_ - Vec2(0, below));
  table_->runAction(act::sequence({move, act::call(GameHelper::unLockScreen)}));
}

void DressUpScene::initRandMusic() {
  for (const char* line : {"accessory", "bottom", "bottom1", "bottom2", "dress1", "dress2", "dress3", "necklace",
                           "shoes", "top1", "top2", "top3"})
    voice_.voiceFiles.push_back(format("sound/model/dressup/dressup_%s.mp3", line));
}

void DressUpScene::delayPlayMusic() {
  GameHelper::unLockScreen();
  voice_.speak();
}

}  // namespace game
