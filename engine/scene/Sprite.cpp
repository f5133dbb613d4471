/*
 * Draws a rectangular part of a texture as one polygon. The factories here and setPicture() all
 * end in setFrame(), which stores the part and takes its size as the content size. draw() builds
 * the corners from that part and the flips.
 */
#include "engine/scene/Sprite.h"

#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& path) { return create(textures().load(path)); }

Sprite* Sprite::create(Texture* texture) { return texture ? create(SpriteFrame(texture)) : nullptr; }

Sprite* Sprite::create(const SpriteFrame& frame) {
  Sprite* sprite = create();
  sprite->setFrame(frame);
  return sprite;
}

bool Sprite::setPicture(const std::string& path) {
  Texture* texture = textures().load(path);
  if (texture) setTexture(texture);
  return texture != nullptr;
}

void Sprite::setFrame(const SpriteFrame& frame) {
  frame_ = frame;
  setContentSize(frame.rect.size);
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget) {
  // Otherwise even a transparent pixel may change the target.
  const bool blendsPlainly = !program_ && (blend_ == kBlendPremultiplied || blend_ == kBlendAdditive);
  if (!frame_.texture || renderer.isDropping() || (blendsPlainly && getOpacity() == 0)) return;

  const Rect& part = frame_.rect;
  const Size whole = frame_.texture->size();
  const Vec2 partCorners[] = {part.origin, {part.minX(), part.maxY()}, part.farCorner(), {part.maxX(), part.minY()}};
  std::span<const Vec2> outline = partCorners;
  // The texture's outline belongs to the whole picture, so a smaller part falls back to its four
  // corners.
  if (blendsPlainly && part == Rect({0, 0}, whole)) outline = frame_.texture->outline();

  const Color color = getColor().premultiplied();
  std::array<Vertex, Texture::kMostOutlineCorners> corners;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 inPart = outline[i] - part.origin;
    // Texture y runs down and node y runs up, so it is the unflipped case that mirrors y. In a
    // part 40 wide and 100 high, the corner (0, 0) lands at (0, 100), or at (40, 0) with both
    // flips.
    const Vec2 mirrored = part.size.extent() - inPart;
    corners[i] = {
        {flippedX_ ? mirrored.x : inPart.x, flippedY_ ? inPart.y : mirrored.y}, outline[i] / whole.extent(), color};
  }
  renderer.drawPolygon({frame_.texture, blend_, program_}, toTarget, {corners.data(), outline.size()});
}

}  // namespace engine
