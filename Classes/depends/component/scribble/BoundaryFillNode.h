#pragma once

#include <string>

#include "Classes/depends/component/scribble/FillBuffer.h"
#include "engine/scene/Sprite.h"

namespace game {

// A drawing of black outlines whose closed areas can be flood-filled. Fills change the buffer; updateImage shows them.
class BoundaryFillNode : public Node, public FillBuffer {
 public:
  // Null when the drawing cannot be decoded.
  static BoundaryFillNode* create(const std::string& path) { return createObject<BoundaryFillNode>(path); }
  using Node::init;
  virtual bool init(const std::string& path);

  Sprite* getLineArt() const { return lineArt_; }
  // The pixel under a world point; nothing outside the drawing.
  std::optional<Point> pick(Vec2 point) const;
  // Fills the area under a world point.
  void fill(Color color, Vec2 point);
  void updateImage() { lineArt_->getTexture()->update(0, 0, getDrawing()); }

 private:
  RefPtr<Sprite> lineArt_;
};

}  // namespace game
