/*
 * Renders lists of nodes into textures of a given size. The public functions differ in how they
 * place a node, by shifting the view or by changing the node itself, and share one loop that opens
 * the picture, draws in list order and closes it.
 */
#include "Classes/ui/Capture.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

RenderTexture* capture(const std::vector<Node*>& nodes, Size size, const std::function<void(Node&)>& draw) {
  RenderTexture* picture = RenderTexture::create(size);
  if (!picture) return nullptr;
  picture->begin();
  // Null entries are skipped, so callers may pass layers that do not exist.
  for (Node* node : nodes)
    if (node) draw(*node);
  picture->end();
  return picture;
}

struct Placement {
  Vec2 position, anchor, scale;
  bool ignoresAnchor;
};

// Returns the old placement, so a second call with that result undoes the first.
Placement exchangePlacement(Node& node, const Placement& next) {
  const Placement old{node.getPosition(), node.getAnchor(), node.getScaleXY(), node.ignoresAnchor()};
  node.setPosition(next.position);
  node.setAnchor(next.anchor);
  node.setScaleXY(next.scale);
  node.setIgnoresAnchor(next.ignoresAnchor);
  return old;
}

}  // namespace

RenderTexture* captureMiddleOfScreen(const std::vector<Node*>& nodes, Size size) {
  // For a 200 by 200 picture of a 640 by 960 screen the shift is (-220, -380), which brings the
  // screen's centre to (100, 100).
  const Transform shift = translation(size.center() - visibleSize().center());
  return capture(nodes, size, [&](Node& node) { node.visit(renderer(), shift); });
}

RenderTexture* captureCentered(const std::vector<Node*>& nodes, Size size, float scale) {
  return capture(nodes, size, [&](Node& node) {
    const Placement old = exchangePlacement(node, {size.center(), kAnchorCenter, Vec2(scale), false});
    node.drawAlone();
    exchangePlacement(node, old);
  });
}

float coveringScale(Size size) {
  // The larger ratio wins, so neither side falls short: 320 by 240 on a 640 by 960 screen gives
  // 0.5, not 0.25.
  return std::max(size.width / visibleSize().width, size.height / visibleSize().height);
}

RenderTexture* captureScaled(Sprite& sprite, float scale) {
  exchangePlacement(sprite, {{0, 0}, kAnchorBottomLeft, Vec2(scale), sprite.ignoresAnchor()});
  return capture({&sprite}, sprite.getContentSize() * scale, &Node::drawAlone);
}

Sprite* createUprightSprite(const RenderTexture& picture) {
  Sprite* sprite = Sprite::create(picture.getTexture());
  sprite->setFlippedY(true);
  return sprite;
}

}  // namespace game
