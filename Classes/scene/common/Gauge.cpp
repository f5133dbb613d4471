/*
 * Builds the gauge as a frame with the bar centred inside it.
 */
#include "Classes/scene/common/Gauge.h"

#include "Classes/scene/common/Props.h"
#include "Classes/ui/PWVisibleRect.h"

namespace game {

ProgressBar* addGauge(Node* parent, float belowTop) {
  constexpr float kFromRightEdge = 15;
  Sprite* frame = addSprite(parent, "content/waterballoon/progress_bar_1.png");
  PWVisibleRect::setPosition(frame, kFromRightEdge, belowTop, BORDER_RIGHT, BORDER_TOP);

  ProgressBar* bar = orBlank(ProgressBar::create(Sprite::create("content/waterballoon/progress_bar_2.png")));
  // With the midpoint at the bottom and change in y only, the bar grows upwards at its full width.
  bar->setMidpoint(kAnchorBottomLeft);
  bar->setChangeRate({0, 1});
  bar->setPosition(frame->getContentSize().center());
  frame->addChild(bar);
  return bar;
}

}  // namespace game
