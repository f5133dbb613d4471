#pragma once

#include "Classes/depends/component/scribble/PatternHolder.h"
#include "Classes/depends/component/scribble/ScribblePatternNode.h"

namespace game {

// A pattern canvas that finds the regions of a line drawing by itself and keeps each stroke in the one it starts in.
class ScribbleLineFrameNode : public ScribblePatternNode, public PatternHolder {
 public:
  static ScribbleLineFrameNode* create(Size size) { return createObject<ScribbleLineFrameNode>(size); }

  // Only with `async` is the drawing labelled; otherwise its own colours are the regions.
  virtual bool setPattern(const std::string& path, bool async, int tolerance);
  void setLineFrame(Node* lineFrame, Vec2 position) { setOverlay(lineFrame, position); }

  using ScribblePatternNode::paint;
  // Picks the region under the point, for this dab and the segments that follow. Outside the drawing it does nothing.
  void paint(Vec2 point) override;

 private:
  void uncoverPattern() override;
};

}  // namespace game
