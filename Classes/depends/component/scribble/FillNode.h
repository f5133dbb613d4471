#pragma once

#include "Classes/depends/component/scribble/ColoringLineFrameNode.h"
#include "Classes/depends/component/scribble/ScribbleLineFrameNode.h"

namespace game {

// A line drawing whose regions can be both brushed, with paint, and filled, through its colouring node, on one canvas.
class FillNode : public ScribbleLineFrameNode {
 public:
  static FillNode* create(Size size) { return createObject<FillNode>(size); }
  bool init(Size size) override;

  // Also sets the filling back to a flat red.
  bool setPattern(const std::string& path, bool async, int tolerance) override;
  void loadEnded(Pattern* pattern) override;
  ColoringLineFrameNode* getColoringNode() const { return coloring_; }

 private:
  RefPtr<ColoringLineFrameNode> coloring_;
};

}  // namespace game
