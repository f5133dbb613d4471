/*
 * Lays a transparent PopLayer, the background picture and a paged tray over one another, and hands
 * the page in view to chooseCall when the button is tapped.
 */
#include "Classes/scene/workshop/ChooseStyleLayer.h"

#include "Classes/scene/common/Props.h"
#include "Classes/scene/workshop/Design.h"
#include "Classes/ui/PWVisibleRect.h"
#include "Classes/ui/PopLayer.h"
#include "Classes/util/Callback.h"
#include "engine/scene/Director.h"

namespace game {

bool ChooseStyleLayer::init() {
  if (!initWithNoFile()) return false;
  addChild(PopLayer::create(kTransparent));
  addSprite(this, "content/bikinidesgin/bg_bikinistyle.jpg", {320, 480});
  addTray("content/bikinidesgin/style.csv", visibleSize().height, 120);
  PWVisibleRect::setPositionAdapted(tray, 330, 580, BORDER_DESIGN, BORDER_TOP);
  // currentPage is read at the tap, so turning pages reports nothing by itself.
  addCloseButton([this] { callIfSet(chooseCall, currentPage); });
  sweepFromPage(Design::kStyleCount, 0.85f);
  return true;
}

}  // namespace game
