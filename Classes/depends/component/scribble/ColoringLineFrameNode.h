#pragma once

#include "Classes/depends/component/scribble/ColoringNode.h"
#include "Classes/depends/component/scribble/PatternHolder.h"

namespace game {

// A colouring page that makes its own template by labelling a line drawing. Until the labelling that setPattern starts
// has ended, it colours nothing.
class ColoringLineFrameNode : public ColoringNode, public PatternHolder {
 public:
  // Colours into a canvas that someone else shows.
  static ColoringLineFrameNode* createWithCanvas(RenderTexture* canvas) {
    return createObject<ColoringLineFrameNode>(canvas);
  }
  bool init(RenderTexture* canvas);
  bool init(const std::string& path) { return ColoringNode::init(path, path); }

  // Starts labelling the drawing. False when it cannot be decoded.
  bool setPattern(const std::string& path, int tolerance);
  // Shares a pattern that someone else labels, who then calls updatePattern.
  void setPattern(Pattern* pattern);
  // Takes over the labelled picture.
  void updatePattern();

  void loadEnded(Pattern* pattern) override;
  // A drawing has no codes before it is labelled.
  void initPattern(const std::string&) override {}

 private:
  void uncoverPattern() override;
};

// A line-frame colouring page that colours the region under each touch.
class ColoringLineFrameTouchNode : public ColoringLineFrameNode {
 public:
  static ColoringLineFrameTouchNode* create(const std::string& path) {
    return createObject<ColoringLineFrameTouchNode>(path);
  }
  ColoringLineFrameTouchNode() { colorOnTouch(); }
};

}  // namespace game
