/*
 * Loads a line drawing as a hidden Pattern and gives its line art to the painter as the mask. A
 * single dab first picks the pixel under it and makes that pixel's colour the region; segments go
 * straight to the painter and so stay in that region.
 */
#include "Classes/depends/component/scribble/ScribbleLineFrameNode.h"

#include "Classes/depends/component/scribble/ScribbleUtil.h"
#include "engine/core/Log.h"

namespace game {

bool ScribbleLineFrameNode::setPattern(const std::string& path, bool async, int tolerance) {
  Pattern* pattern = loadPattern(path, tolerance, this);
  getScribble()->setPattern(pattern ? pattern->getLineArt() : nullptr);
  if (!pattern) return false;
  pattern->setAnchor(kAnchorCenter);
  // The pattern node sits centred on the origin, as the canvas does, but the line art is measured
  // from the canvas's lower left corner. Both must agree, or the region picked would not be the
  // one painted.
  pattern->getLineArt()->setPosition(getCanvasSize().center());
  if (async) pattern->fillPatternAsync();
  return true;
}

void ScribbleLineFrameNode::paint(Vec2 point) {
  const Pattern* pattern = getPatternNode();
  const auto pixel = pattern ? pattern->pick(point) : std::nullopt;
  if (!pixel) return;
  const Color region = pattern->getPixelColor(pixel->x, pixel->y);
  logInfo("lTouchedColor %d %d %d %d", region.r, region.g, region.b, region.a);
  setPatternColor(toShaderColor(region));
  ScribblePatternNode::paint(point);
}

void ScribbleLineFrameNode::uncoverPattern() {
  // The pattern lies at the back, so both the overlay and the paint would hide it.
  if (getOverlay()) getOverlay()->setVisible(false);
  getCanvas()->clear();
}

}  // namespace game
