/*
 * Builds the tray at the bottom of the screen and turns a tap on a swatch into a colour number for
 * chooseCall.
 */
#include "Classes/scene/workshop/ChooseColorLayer.h"

#include <cstdlib>

#include "Classes/ui/PWVisibleRect.h"
#include "Classes/util/Callback.h"

namespace game {

bool ChooseColorLayer::init() {
  if (!initWithNoFile()) return false;
  addTray("content/bikinidesgin/color.csv", 300, 30);
  tray->setAnchor({0.5f, 0});
  PWVisibleRect::setPosition(tray, 320, 90, BORDER_DESIGN, BORDER_BOTTOM);
  addCloseButton([this] { callIfSet(closeCall); });
  sweepFromPage(2, 0.55f);
  return true;
}

void ChooseColorLayer::toolClick(Tool* tool) {
  // A swatch that still bears its badge reports nothing. Without it, a targetPath of "3" reports
  // colour 3.
  if (tool->getChildByTag(kBadgeTag)) return;
  callIfSet(chooseCall, this, std::atoi(tool->getToolBean().targetPath.c_str()));
}

}  // namespace game
