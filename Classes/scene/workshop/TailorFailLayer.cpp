/*
 * Shows a picture and a retry button over a dark, translucent backdrop.
 */
#include "Classes/scene/workshop/TailorFailLayer.h"

#include "Classes/scene/common/Buttons.h"
#include "Classes/scene/common/Props.h"
#include "Classes/util/Callback.h"

namespace game {

bool TailorFailLayer::init() {
  if (!PopLayer::init(kBlack.withAlpha(200))) return false;
  addSprite(this, "content/bikinidesgin/tools/oops_sewing.png", {290, 600});
  Button* tryAgain = createButton("content/bikinidesgin/tools/btn_try_again.png", [this] {
    // The callback runs within the press itself and does not wait for the 0.3 seconds of
    // shrinking.
    callIfSet(tryAgainCall);
    HideWithScale(kPopSeconds);
  });
  tryAgain->setPosition(designPoint({320, 450}));
  addChild(tryAgain);
  return true;
}

}  // namespace game
