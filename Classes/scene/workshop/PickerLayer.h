#pragma once

#include "Classes/depends/module/makeup/SpaLayer.h"

namespace game {

// What the style and fabric pickers share: a tray with no model to work on, and a button that closes the picker.
// While one is open the back key does nothing.
class PickerLayer : public SpaLayer {
 protected:
  void initModel() override {}
  void replaceModel() override {}
  void preHideModel() override {}
  virtual void toolClick(Tool* /*tool*/) {}

  // Takes the ToolManager over and adds the table's tray, for the caller to place.
  void addTray(const std::string& table, float height, float marginBottom);
  // Opens on a later page and slides to the first, which shows the player that there is more.
  void sweepFromPage(long page, float seconds);
  // `onClose` runs just before the picker removes itself.
  void addCloseButton(std::function<void()> onClose);
};

}  // namespace game
