#pragma once

#include "engine/render/Framebuffer.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A picture to draw into, shown centred on the node's origin. It starts transparent and supports clipping nodes.
// Its rows run bottom-up: its own sprite is upright, any other sprite on its texture must be flipped.
class RenderTexture : public Node {
 public:
  // The size is cut to whole pixels. Null when that leaves none, or more than the device can hold.
  static RenderTexture* create(Size size) { return createObject<RenderTexture>(size); }
  bool init(Size size);

  // Whatever is drawn between these lands on what is already there, with the origin at the lower left corner.
  void begin();
  void end();
  // begin(), node->drawAlone(), end().
  void capture(Node* node);
  void clear(Color color = kTransparent);
  // The pixels as they are now, upright.
  Image toImage();

  Texture* getTexture() const { return framebuffer_->texture(); }
  // It is this node's child; remove it from here before giving it another parent.
  Sprite* getSprite() const { return sprite_; }

 private:
  RefPtr<Framebuffer> framebuffer_;
  RefPtr<Sprite> sprite_;
};

}  // namespace engine
