// The half of the renderer that decides where triangles land: targets, scissors and masks.
#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Each nested mask has one bit of the stencil buffer.
constexpr int kMostMasks = 8;

void setEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

// Undoes the premultiplying, rounded to nearest: a channel of 64 at alpha 128 becomes (64 * 255 +
// 64) / 128 = 128. A channel above its alpha, which additive blending can leave, is capped at 255.
Color unpremultiplied(Color pixel) {
  if (pixel.a == 255 || pixel.a == 0) return pixel;
  const auto restored = [&](int channel) {
    return static_cast<uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
  };
  return {restored(pixel.r), restored(pixel.g), restored(pixel.b), pixel.a};
}

}  // namespace

// The flush comes before the caller's change, so queued triangles still land under the old state.
// The reference holds only until a target is pushed or popped.
Renderer::Target& Renderer::changeTarget() {
  flush();
  targetApplied_ = false;
  return target();
}

void Renderer::applyTarget() {
  // The GL state is sent once and then taken as current until changeTarget() clears the flag.
  if (std::exchange(targetApplied_, true)) return;
  const Target& now = target();
  glBindFramebuffer(GL_FRAMEBUFFER, now.framebuffer ? now.framebuffer->handle() : 0);
  glViewport(now.viewport.minX(), now.viewport.minY(), now.viewport.size.width, now.viewport.size.height);
  setEnabled(GL_SCISSOR_TEST, now.scissor.has_value());
  if (now.scissor) {
    const Vec2 pixelsPerPoint = now.viewport.size.extent() / now.points.extent();
    // Both edges are rounded, not the size, so neighbouring scissors share an edge. At 2 pixels
    // per point, one that ends at 10.3 and one that starts there both meet at pixel 21.
    const Vec2 low = glm::round(now.viewport.origin + now.scissor->origin * pixelsPerPoint);
    const Vec2 high = glm::round(now.viewport.origin + now.scissor->farCorner() * pixelsPerPoint);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
  }
  applyStencil();
}

void Renderer::applyStencil() {
  const Target& now = target();
  const bool writing = now.maskWrite != Target::None;
  // A mask goes to the stencil buffer alone and must not show, so colour writes are off meanwhile.
  glColorMask(!writing, !writing, !writing, !writing);
  setEnabled(GL_STENCIL_TEST, now.masks > 0);
  if (now.masks == 0) return;
  if (now.framebuffer) now.framebuffer->ensureStencil();
  // With three masks allBits is 7 and newestBit is 4.
  const GLuint allBits = (1u << now.masks) - 1, newestBit = 1u << (now.masks - 1);
  // Only the newest bit can be written, which keeps the outer masks' bits intact.
  glStencilMask(writing ? newestBit : 0);
  // A mask's pixels always pass and set the newest bit, or clear it when unmarking. Content passes
  // only where the bits of all open masks are set, so nested masks intersect.
  glStencilFunc(writing ? GL_ALWAYS : GL_EQUAL, now.maskWrite == Target::Unmarking ? 0 : allBits, allBits);
  glStencilOp(GL_KEEP, GL_KEEP, writing ? GL_REPLACE : GL_KEEP);
}

void Renderer::withScissor(const Rect& area, const Drawing& content) {
  const std::optional<Rect> outer = changeTarget().scissor;
  // A nested scissor can only narrow the outer one.
  target().scissor = area.intersection(outer.value_or(Rect({0, 0}, target().points)));
  content();
  changeTarget().scissor = outer;
}

void Renderer::withMask(const Drawing& mask, float alphaThreshold, bool isInverted, const Drawing& content) {
  const bool possible = target().masks < kMostMasks && target().maskWrite == Target::None;
  // When masking is not possible, the content is still drawn, just without this mask.
  if (isDropping() || !verify(possible, "masks are nested too deeply, or one is drawn into another")) return content();

  ++changeTarget().masks;
  target().maskWrite = isInverted ? Target::Unmarking : Target::Marking;
  target().maskThreshold = alphaThreshold;
  // glClear obeys the stencil write mask and the scissor, so the state has to be applied first;
  // then only the newest bit is cleared. An inverted mask starts with that bit set everywhere, and
  // drawing removes it.
  applyTarget();
  glClearStencil(isInverted ? ~0 : 0);
  glClear(GL_STENCIL_BUFFER_BIT);
  mask();
  // Flushes the mask's triangles while they still write the stencil; from here on drawing is
  // tested against it.
  changeTarget().maskWrite = Target::None;
  content();
  // The content has to be drawn before its mask is taken off the count, which the flush in
  // changeTarget() sees to.
  --changeTarget().masks;
}

void Renderer::pushTarget(Framebuffer* framebuffer) {
  changeTarget();
  // Growing the vector may move the targets, so references to one from before must not be used
  // after this.
  Target& added = targets_.emplace_back();
  added.framebuffer = framebuffer;
  added.points = framebuffer->texture()->size();
  // One pixel per point in a render texture.
  added.viewport = {{0, 0}, added.points};
}

void Renderer::popTarget() {
  changeTarget();
  // The first entry is the screen and is never popped.
  if (verify(targets_.size() > 1, "no render texture is open")) targets_.pop_back();
}

void Renderer::clear(Color color) {
  if (isDropping()) return;
  // Triangles queued earlier must be drawn before the clear, or they would appear on top of it.
  flush();
  applyTarget();
  color = color.premultiplied();
  glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!target().framebuffer) return;
  Texture& texture = *target().framebuffer->texture();
  if (color.a > 0) texture.noteDrawn({{0, 0}, texture.size()});
  // Under a scissor the clear leaves pixels outside it, so the outline must stay as it is.
  if (color.a == 0 && !target().scissor) texture.noteEmptied();
}

Image Renderer::readPixels() {
  flush();
  applyTarget();
  const Rect area = target().viewport;
  Image image(area.size.width, area.size.height);
  glReadPixels(area.minX(), area.minY(), image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels().data());
  // GL delivers the bottom row first, so rows are swapped from both ends towards the middle; a
  // middle row stays in place.
  for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width(), &image.at(0, bottom));
  for (Color& pixel : image.pixels()) pixel = unpremultiplied(pixel);
  return image;
}

void Renderer::waitForDevice() {
  flush();
  applyTarget();
  Color pixel;
  // The pixel's value is not used: reading it makes GL finish the drawing that it depends on.
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
}

void Renderer::setScreen(const Rect& viewport, Size points) {
  changeTarget();
  // The screen is the first entry even while a render texture is open.
  targets_.front().viewport = viewport;
  targets_.front().points = points;
}

void Renderer::setScreenEnabled(bool enabled) {
  flush();
  screenEnabled_ = enabled;
}

}  // namespace engine
