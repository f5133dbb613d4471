#pragma once

#include "Classes/scene/workshop/PickerLayer.h"

namespace game {

// Covers the screen with the styles, one to a page. Its button reports the page, which is the style's number.
class ChooseStyleLayer : public PickerLayer {
 public:
  static ChooseStyleLayer* create() { return createObject<ChooseStyleLayer>(); }
  bool init() override;

  void setChooseCall(std::function<void(long style)> callback) { chooseCall = std::move(callback); }

 private:
  std::function<void(long)> chooseCall;
};

}  // namespace game
