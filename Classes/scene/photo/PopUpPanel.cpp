/*
 * Shows and hides a layout by playing its clips, with delayed steps run as actions on the layout
 * itself.
 */
#include "Classes/scene/photo/PopUpPanel.h"

#include "engine/action/Actions.h"

namespace game {
namespace {

constexpr float kLeavingSeconds = 0.3f;

}  // namespace

void PopUpPanel::show(std::optional<float> standbyDelay) {
  open_ = true;
  // Cancels a pending hide, which would otherwise make the reopened layout vanish.
  layout_->stopAllActions();
  layout_->setVisible(true);
  layout_->getTimeline()->play("in");
  if (standbyDelay) layout_->runAction(act::after(*standbyDelay, [this] { playStandby(); }));
}

void PopUpPanel::hide() {
  // A second call must not replay the clip "out".
  if (!std::exchange(open_, false)) return;
  layout_->stopAllActions();
  layout_->getTimeline()->play("out");
  layout_->runAction(act::sequence({act::delay(kLeavingSeconds), act::hide()}));
}

void PopUpPanel::hideAtOnce() {
  open_ = false;
  layout_->stopAllActions();
  layout_->setVisible(false);
}

}  // namespace game
