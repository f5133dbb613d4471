/*
 * Pairs a texture with a framebuffer object that draws into it, and adds a stencil buffer on
 * request. While the device is closed, no GL object is made or deleted here.
 */
#include "engine/render/Framebuffer.h"

#include <GLES2/gl2.h>

#include "engine/render/Device.h"

namespace engine {

Framebuffer::Framebuffer(int width, int height) : texture_(makeRef<Texture>(width, height)) {
  if (!device::isOpen()) return;
  // The previous target is bound again at the end, so creating one in the middle of drawing does
  // not redirect later draws.
  GLint current = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
  glGenFramebuffers(1, &handle_);
  glBindFramebuffer(GL_FRAMEBUFFER, handle_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->handle(), 0);
  glBindFramebuffer(GL_FRAMEBUFFER, current);
}

Framebuffer::~Framebuffer() {
  if (!device::isOpen()) return;
  glDeleteFramebuffers(1, &handle_);
  glDeleteRenderbuffers(1, &stencil_);
}

void Framebuffer::ensureStencil() {
  if (stencil_) return;
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture_->width(), texture_->height());
  // This attaches to whichever framebuffer is bound, hence the need to be the current target.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

}  // namespace engine
