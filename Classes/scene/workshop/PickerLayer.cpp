#include "Classes/scene/workshop/PickerLayer.h"

#include "Classes/scene/common/Buttons.h"
#include "Classes/scene/common/Props.h"
#include "engine/action/Actions.h"

namespace game {
namespace {

constexpr int kTrayZ = 50, kButtonZ = 100;
constexpr const char* kConfirmPicture = "ui/studio_ui/public/public_btn_down.png";
constexpr float kSecondsBeforeSweep = 0.25f;

}  // namespace

void PickerLayer::addTray(const std::string& table, float height, float marginBottom) {
  resetToolManager();
  ToolManager::getInstance()->setToolClickCallback(whileAlive(this, [this](Tool* tool) { toolClick(tool); }));
  tray = loadTools(table, height, marginBottom);
  tray->setIndicate("content/public/point_2.png", "content/public/point_1.png");
  addChild(tray, kTrayZ);
}

void PickerLayer::sweepFromPage(long page, float seconds) {
  tray->setPage(page);
  runAction(act::after(kSecondsBeforeSweep, [this, seconds] {
    tray->scrollToPage(1, seconds, nullptr);
    currentPage = 1;  // even after a swipe that came before the sweep
  }));
}

void PickerLayer::addCloseButton(std::function<void()> onClose) {
  // A picker ignores the back key, so without this button there would be no way on. Every other step ends at the
  // same tick, which stands in when the picker's own picture cannot be loaded.
  Button* button = Button::create(kConfirmPicture);
  if (!button) button = orBlank(Button::create(kNextButtonPicture));
  button->setTouchCallback(whenReleased([this, onClose = std::move(onClose)] {
    onClose();
    removeFromParent();
  }));
  placeAsNextButton(button);
  addChild(button, kButtonZ);
}

}  // namespace game
