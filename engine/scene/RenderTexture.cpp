/*
 * Gives a node its own framebuffer and a child sprite that shows it. Drawing, clearing and reading
 * push the framebuffer as the renderer's target and pop it afterwards, so each begin() needs its
 * end().
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/Device.h"
#include "engine/render/Renderer.h"

namespace engine {

bool RenderTexture::init(Size size) {
  // Checked before anything is allocated, as getTexture() relies on the framebuffer being there.
  if (!device::canHold(size)) return false;
  framebuffer_ = makeRef<Framebuffer>(size.width, size.height);
  sprite_ = Sprite::create(getTexture());
  sprite_->setFlippedY(true);
  addChild(sprite_);
  return true;
}

void RenderTexture::begin() { renderer().pushTarget(framebuffer_); }

void RenderTexture::end() { renderer().popTarget(); }

void RenderTexture::capture(Node* node) {
  begin();
  if (node) node->drawAlone();
  end();
}

void RenderTexture::clear(Color color) {
  begin();
  renderer().clear(color);
  end();
}

Image RenderTexture::toImage() {
  begin();
  Image image = renderer().readPixels();
  end();
  return image;
}

}  // namespace engine
