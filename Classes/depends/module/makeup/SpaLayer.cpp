/*
 * Listens to the begin, move and done events of the tool logics, clears old results when the page
 * changes, and shows or hides what the bones display. Fading depends on the kind of display: a
 * plain node gets an opacity action, while a paint canvas is faded out by fadeCanvasOut() and is
 * skipped when fading in.
 */
#include "Classes/depends/module/makeup/SpaLayer.h"

#include "Classes/depends/component/runtimetool/tool_effect/BoneCanvas.h"
#include "engine/action/Actions.h"

namespace game {

void SpaLayer::initModule() {
  // The model is prepared before the listeners exist, so no event reaches the handlers ahead of
  // it.
  preHideModel();
  doneListener_ = listenToEvent(kLogicDone, std::bind_front(&SpaLayer::logicDone, this));
  beginListener_ = listenToEvent(kLogicBegin, std::bind_front(&SpaLayer::logicBegin, this));
  moveListener_ = listenToEvent(kLogicMove, std::bind_front(&SpaLayer::logicMove, this));
}

void SpaLayer::pageChange(long page) {
  // Going from page 0 to page 1 clears the results of page 0's tools. The same page reported again
  // clears nothing.
  const long left = std::exchange(currentPage, page);
  if (left == page || !tray) return;
  for (Tool* tool : tray->getTools(left))
    if (OperateLogic* logic = tool->getLogic()) logic->clearResults();
}

bool SpaLayer::isBoneShow(const std::string& boneName) const {
  // A missing model or bone counts as shown, whereas an existing bone without a display counts as
  // hidden.
  if (!model || !model->getBone(boneName)) return true;
  const Node* display = displayOf(boneName);
  return display && display->getOpacity() > 0;
}

void SpaLayer::setBoneOpacity(const std::string& boneName, uint8_t opacity) {
  const Bone* bone = findBone(boneName);
  if (bone && bone->getDisplay()) bone->getDisplay()->setOpacity(opacity);
}

void SpaLayer::fadeBoneSkinOut(const std::string& boneName, float seconds) {
  Node* display = displayOf(boneName);
  // A display that is already fully transparent starts no new fade.
  if (!display || !isBoneShow(boneName)) return;
  if (auto* canvas = dynamic_cast<ScribbleArmatureNode*>(display))
    fadeCanvasOut(*canvas, seconds);
  else
    runOnDisplay(*display, *display, act::fadeOut(seconds));
}

void SpaLayer::fadeBoneSkinIn(const std::string& boneName, float seconds) {
  Node* display = displayOf(boneName);
  if (display && !dynamic_cast<ScribbleArmatureNode*>(display)) runOnDisplay(*display, *display, act::fadeIn(seconds));
}

}  // namespace game
