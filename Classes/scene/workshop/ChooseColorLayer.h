#pragma once

#include "Classes/scene/common/VideoUnlock.h"
#include "Classes/scene/workshop/PickerLayer.h"

namespace game {

// A tray of fabric swatches over the workshop. It reports every swatch that is tapped, until it is closed.
// Some swatches are locked behind a video.
class ChooseColorLayer : public PickerLayer {
 public:
  static constexpr int kBadgeTag = 111001;

  using ChooseCall = std::function<void(ChooseColorLayer*, int colour)>;

  static ChooseColorLayer* create() { return createObject<ChooseColorLayer>(); }
  bool init() override;

  void setChooseCall(ChooseCall callback) { chooseCall = std::move(callback); }
  void setCloseCall(std::function<void()> callback) { closeCall = std::move(callback); }

 private:
  void toolAdded(Tool* tool) override { VideoUnlock::badgeTool(tool, kBadgeTag); }
  bool touchTool(Tool* tool) override { return !VideoUnlock::isToolLocked(tool->getToolTag()); }
  void toolCanNotUse(Tool* tool) override { unlock_.unlockTool(tool, kBadgeTag); }
  void toolClick(Tool* tool) override;

  ChooseCall chooseCall;
  std::function<void()> closeCall;
  VideoUnlock unlock_{*this};
};

}  // namespace game
