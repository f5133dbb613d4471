/*
 * Keeps a drawing twice, as pixels in the fill buffer and as a texture of its own on a child
 * sprite. World points are turned into buffer pixels by pick, and fill floods from there.
 */
#include "Classes/depends/component/scribble/BoundaryFillNode.h"

#include "engine/core/Log.h"

namespace game {

bool BoundaryFillNode::init(const std::string& path) {
  std::optional<Image> drawing = Image::load(path);
  if (!drawing) return false;
  setDrawing(std::move(*drawing));
  setContentSize(getSize());

  // The texture is written to, so it cannot be the cache's.
  lineArt_ = Sprite::create(makeRef<Texture>(getDrawing()).get());
  lineArt_->setPosition(getSize().center());
  addChild(lineArt_);
  logInfo("Size %f %f %s", getSize().width, getSize().height, path.c_str());
  return true;
}

std::optional<FillBuffer::Point> BoundaryFillNode::pick(Vec2 point) const {
  // Points outside come back as -1 or as the width or height, which checkBounds then refuses.
  const Point pixel = pixelUnder(convertToNodeSpace(point));
  if (!checkBounds(pixel.x, pixel.y)) return {};
  return pixel;
}

void BoundaryFillNode::fill(Color color, Vec2 point) {
  if (const auto pixel = pick(point)) ScanLineSeedFill(pixel->x, pixel->y, color, kOutline);
}

}  // namespace game
