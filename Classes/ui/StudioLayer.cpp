#include "Classes/ui/StudioLayer.h"

#include "Classes/bridge/PWAudioUtil.h"
#include "Classes/ui/PWVisibleRect.h"
#include "Classes/util/Callback.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/AudioComponent.h"
#include "engine/ui/Layout.h"

namespace game {
namespace {

constexpr int kLayoutZ = 100;
constexpr const char* kUnhandledNote = "do something here...";

template <class T, class Operation>
void forEachInTree(Node* node, const Operation& operation) {
  if (!node) return;
  if (auto* match = dynamic_cast<T*>(node)) operation(*match);
  for (Node* child : node->getChildren()) forEachInTree<T>(child, operation);
}

}  // namespace

StudioLayer* StudioLayer::create(const std::string& path) {
  return createWith<StudioLayer>([&](StudioLayer& layer) { return layer.initWithFile(path); });
}

StudioLayer* StudioLayer::createWithCSB(const std::string& path) {
  return createWith<StudioLayer>([&](StudioLayer& layer) { return layer.initWithCSBFile(path); });
}

bool StudioLayer::initWithFile(const std::string& path) {
  if (!JTLayer::init()) return false;
  root_ = Layout::create(path);
  addToUILayer(root_, kLayoutZ);
  return true;
}

bool StudioLayer::initWithCSBFile(const std::string& path) {
  if (!initWithFile(path)) return false;
  if (auto* layout = dynamic_cast<Layout*>(root_.get())) {
    layout->fitTo(visibleSize());
    setClickForBtns(layout);
    setClickForCheckBoxs(layout);
    timeline_ = layout->getTimeline();
  }
  return true;
}

void StudioLayer::playTimeline(const std::string& name, bool loop) {
  if (timeline_) timeline_->play(name, loop);
}

void StudioLayer::setBackground(const std::string& path) {
  if (background_) {
    background_->setPicture(path);
    return;
  }
  background_ = Sprite::create(path);
  PWVisibleRect::setPositionAdapted(background_, PWVisibleRect::getDesignCenter());
  addToBgLayer(background_);
}

void StudioLayer::setClickForBtns(Node* node, Widget::TouchCallback callback) {
  if (!callback) callback = whileAlive(this, std::bind_front(&StudioLayer::onClick, this));
  forEachInTree<Button>(node, [&](Button& button) { button.setTouchCallback(callback); });
}

void StudioLayer::setClickForCheckBoxs(Node* node, CheckBox::Callback callback) {
  if (!callback) callback = whileAlive(this, std::bind_front(&StudioLayer::onCBClick, this));
  forEachInTree<CheckBox>(node, [&](CheckBox& box) { box.setChangeCallback(callback); });
}

void StudioLayer::setBtnClickCall(Node* node, const Widget::TouchCallback& callback) {
  if (!node) return;
  for (Node* child : node->getChildren())
    if (auto* button = dynamic_cast<Button*>(child)) button->setTouchCallback(callback);
}

void StudioLayer::setMusicClick(const std::string& checkBoxName) { bindMusicSwitch(checkBoxName, playEffectByNode); }

void StudioLayer::setMusicClick(const std::string& checkBoxName, const std::string& soundPath) {
  bindMusicSwitch(checkBoxName, [soundPath](CheckBox*) { PWAudioUtil::getInstance()->playEffect(soundPath); });
}

void StudioLayer::bindMusicSwitch(const std::string& checkBoxName, std::function<void(CheckBox*)> playSound) {
  auto* box = findViewByName<CheckBox>(root_, checkBoxName);
  if (!box) return;
  box->setSelected(!PWAudioUtil::getInstance()->getAudioState());
  box->setChangeCallback([playSound = std::move(playSound)](CheckBox* sender, CheckBox::EventType) {
    PWAudioUtil::getInstance()->switchAllAudio();
    playSound(sender);
  });
}

void StudioLayer::playEffectByNode(Node* widget) {
  if (!widget || !PWAudioUtil::getInstance()->getAudioState()) return;
  if (const auto* sound = widget->findByName<AudioComponent>(widget->getName() + "_Audio")) sound->play();
}

void StudioLayer::onClick(Widget* sender, Widget::TouchEventType type) {
  if (buttonCallback_)
    callIfSet(buttonCallback_, sender, type);
  else
    onButtonClick(sender, type);
  if (type == Widget::TouchEventType::ENDED) playEffectByNode(sender);
}

void StudioLayer::onCBClick(CheckBox* sender, CheckBox::EventType type) {
  if (checkBoxCallback_)
    callIfSet(checkBoxCallback_, sender, type);
  else
    onCheckBoxClick(sender, type);
  playEffectByNode(sender);
}

void StudioLayer::onButtonClick(Widget*, Widget::TouchEventType) { logInfo("%s", kUnhandledNote); }

void StudioLayer::onCheckBoxClick(CheckBox*, CheckBox::EventType) { logInfo("%s", kUnhandledNote); }

}  // namespace game
