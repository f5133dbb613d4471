#include "Classes/ui/PopDialog.h"

#include "Classes/ui/PWVisibleRect.h"
#include "Classes/util/Callback.h"
#include "engine/action/Actions.h"

namespace game {
namespace {

constexpr int kDialogZ = 200;
constexpr float kFlyInSeconds = 0.4f, kFlyOutSeconds = 0.5f, kBackdropSeconds = 0.2f;

Action flight(float seconds, Vec2 position, float scale, Ease ease) {
  return act::together({act::moveTo(seconds, position, ease), act::scaleTo(seconds, scale, ease)});
}

}  // namespace

PopDialog* PopDialog::showInNode(Node* parent, const std::string& titleKey, Callback onYes, Node* from, Callback onNo,
                                 const std::string& layoutFile) {
  if (m_pPopDialog) return m_pPopDialog;
  PopDialog* dialog = create(layoutFile, from);
  if (!dialog) return nullptr;
  m_pPopDialog = dialog;
  parent->addChild(dialog, kDialogZ);
  dialog->setYesBtnCall(std::move(onYes));
  dialog->setNoBtnCall(std::move(onNo));
  dialog->dialogShow(titleKey);
  return dialog;
}

void PopDialog::clearDialog() {
  if (PopDialog* open = std::exchange(m_pPopDialog, nullptr)) open->removeFromParent();
}

bool PopDialog::init(const std::string& layoutFile, Node* from) {
  if (!initWithCSBFile(layoutFile.empty() ? "popup_1.csb" : layoutFile)) return false;
  startPoint_ = from ? from->convertToWorldSpace(from->getContentSize().center()) : PWVisibleRect::getCenterOfScene();
  backdrop_ = findByName("popup_1");
  panel_ = findByName("popup_1_abs");
  if (!backdrop_ || !panel_) return false;
  panel_->setIgnoresAnchor(false);
  panel_->setAnchor(kAnchorCenter);
  return true;
}

void PopDialog::dialogShow(const std::string& titleKey) {
  // From the start, or both titles would lie over each other during the flight.
  if (Node* other = titleKey.empty() ? nullptr : findByName(titleKey == "title1" ? "title" : "title1"))
    other->setVisible(false);
  backdrop_->setOpacity(0);
  panel_->setScale(0);
  panel_->setPosition(startPoint_);
  const auto settle = [this] {
    backdrop_->runAction(act::fadeIn(kBackdropSeconds));
    playTimeline("standby");
  };
  panel_->runAction(
      act::sequence({flight(kFlyInSeconds, PWVisibleRect::getCenterOfScene(), 1, Ease::BackOut), act::call(settle)}));
}

void PopDialog::dialogClose(bool yes) {
  if (std::exchange(answered_, true)) return;
  panel_->stopAllActions();
  backdrop_->stopAllActions();
  backdrop_->runAction(act::fadeOut(kBackdropSeconds));
  const auto answer = [this, yes] {
    callIfSet(yes ? onYes_ : onNo_);
    clearDialog();
  };
  panel_->runAction(act::sequence(
      {act::delay(kBackdropSeconds), flight(kFlyOutSeconds, startPoint_, 0, Ease::BackIn), act::call(answer)}));
}

void PopDialog::onButtonClick(Widget* sender, Widget::TouchEventType type) {
  if (type != Widget::TouchEventType::ENDED) return;
  if (sender->getName() == "popup_btn_yes") dialogClose(true);
  if (sender->getName() == "popup_btn_no") dialogClose(false);
}

}  // namespace game
