#pragma once

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

// A texture that can be drawn into. It starts transparent, and gets a stencil buffer when a mask first needs one.
class Framebuffer : public Ref {
 public:
  Framebuffer(int width, int height);
  ~Framebuffer() override;

  Texture* texture() const { return texture_; }
  unsigned handle() const { return handle_; }
  // Call while it is the device's target.
  void ensureStencil();

 private:
  RefPtr<Texture> texture_;
  unsigned handle_ = 0;
  unsigned stencil_ = 0;
};

}  // namespace engine
