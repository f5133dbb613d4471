/*
 * Supplies ColoringNode with a template that is labelled from a line drawing, either by a pattern
 * loaded here or by one that is shared. Both setPattern overloads drop the old pixels first, so
 * touches colour nothing until updatePattern brings the labelled ones.
 */
#include "Classes/depends/component/scribble/ColoringLineFrameNode.h"

namespace game {

bool ColoringLineFrameNode::init(RenderTexture* canvas) {
  if (!canvas) return false;
  canvas_ = canvas;
  setContentSize(canvas->getSprite()->getContentSize());
  initRenderPara();
  return true;
}

bool ColoringLineFrameNode::setPattern(const std::string& path, int tolerance) {
  setPatternImage({});
  Pattern* pattern = loadPattern(path, tolerance, this);
  if (!pattern) return false;
  // A node made around a canvas has no template yet, and setBrushShader loads nothing without one,
  // so the upload is done here.
  if (!getTemplate()) {
    setTemplate(Sprite::create());
    getTemplate()->setPosition(getContentSize().center());
    uploadRenderPara();
  }
  getTemplate()->setTexture(pattern->getLineArt()->getTexture());
  pattern->fillPatternAsync();
  return true;
}

void ColoringLineFrameNode::setPattern(Pattern* pattern) {
  setPatternImage({});
  setPatternNode(pattern);
  setTemplate(pattern ? pattern->getLineArt() : nullptr);
  if (pattern) setContentSize(pattern->getSize());
}

void ColoringLineFrameNode::updatePattern() {
  if (const Pattern* pattern = getPatternNode()) setPatternImage(pattern->getPatternImage());
}

void ColoringLineFrameNode::loadEnded(Pattern* pattern) {
  updatePattern();
  PatternHolder::loadEnded(pattern);
}

void ColoringLineFrameNode::uncoverPattern() {
  if (lineArt_) lineArt_->setVisible(false);
  canvas_->clear();
}

}  // namespace game
