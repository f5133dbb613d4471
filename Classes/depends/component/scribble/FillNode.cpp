/*
 * Adds filling to a brushed drawing by giving a colouring node the same canvas and the same
 * pattern, so that the drawing is labelled once for both.
 */
#include "Classes/depends/component/scribble/FillNode.h"

namespace game {
namespace {

constexpr Color kFirstColor{255, 0, 0};

}  // namespace

bool FillNode::init(Size size) {
  if (!ScribbleLineFrameNode::init(size)) return false;
  coloring_ = ColoringLineFrameNode::createWithCanvas(getCanvas());
  coloring_->setPosition(-coloring_->getContentSize().center());
  addChild(coloring_);
  return true;
}

bool FillNode::setPattern(const std::string& path, bool async, int tolerance) {
  const bool loaded = ScribbleLineFrameNode::setPattern(path, async, tolerance);
  coloring_->setPattern(getPatternNode());
  // Has to follow setPattern, which swaps the template: the shader is loaded for the new one, and
  // the lookups lose the old drawing's colours.
  coloring_->uploadRenderPara();
  coloring_->setStartColor(kFirstColor);
  coloring_->setColoringMode(ColoringNode::ColoringMode::Flat);
  return loaded;
}

void FillNode::loadEnded(Pattern* pattern) {
  ScribbleLineFrameNode::loadEnded(pattern);
  coloring_->updatePattern();
}

}  // namespace game
