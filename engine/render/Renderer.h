#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Framebuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Program.h"

namespace engine {

// Collects triangles and hands them to the device when the material or the target changes. It works at any time, not
// only while the frame is drawn, and holds what its queued triangles need. A node draws in its own way by overriding
// draw() or visit() and calling it.
class Renderer {
 public:
  using Drawing = std::function<void()>;

  // Vertices are mapped by `transform` into the target's points and take on the current tint.
  void drawTriangles(const Material& material, const Transform& transform, std::span<const Vertex> vertices,
                     std::span<const uint16_t> indices);
  // A convex polygon, such as a quad, with its corners in order.
  void drawPolygon(const Material& material, const Transform& transform, std::span<const Vertex> corners);
  // Fills `area` with a part of the material's texture, given in texture coordinates with its origin at the area's
  // upper left corner; a negative size mirrors. `color` is straight.
  void drawRect(const Material& material, const Transform& transform, const Rect& area, Color color,
                const Rect& texCoords = {0, 0, 1, 1});
  void flush();

  // These three nest. `area` is in the target's points, which on the screen are world coordinates.
  void withScissor(const Rect& area, const Drawing& content);
  // `content` shows only where `mask` is drawn with an alpha above the threshold, or only elsewhere when inverted.
  void withMask(const Drawing& mask, float alphaThreshold, bool isInverted, const Drawing& content);
  void withTint(Color tint, const Drawing& content);

  // Redirects drawing until the matching pop. The new target starts without scissor, mask or tint.
  void pushTarget(Framebuffer* target);
  void popTarget();
  void clear(Color color);
  // The current target's pixels, upright.
  Image readPixels();
  // Returns once all that was drawn into the current target has been rasterised, so that it can be timed.
  void waitForDevice();

  // Maps `points` onto a rectangle of the window's pixels.
  void setScreen(const Rect& viewport, Size points);
  // While it is off, whatever is drawn to the screen is dropped; render textures are drawn as ever.
  void setScreenEnabled(bool enabled);
  // Lets a node skip work whose only result would be dropped triangles.
  bool isDropping() const { return !target().framebuffer && !screenEnabled_; }
  // How often the device has been asked to draw.
  long drawCalls() const { return drawCalls_; }

 private:
  struct Target {
    RefPtr<Framebuffer> framebuffer;  // null: the screen
    Rect viewport;
    Size points;
    std::optional<Rect> scissor;
    Color tint = kWhite;  // premultiplied
    int masks = 0;
    enum { None, Marking, Unmarking } maskWrite = None;
    float maskThreshold = 0;
  };

  Target& target() { return targets_.back(); }
  const Target& target() const { return targets_.back(); }
  // Appends the vertices and answers the index of the first, or nothing when they cannot be seen.
  std::optional<uint16_t> append(const Material& material, const Transform& transform,
                                 std::span<const Vertex> vertices);
  // Flushes, for a change to the target's state that the next draw will send to the device.
  Target& changeTarget();
  void applyTarget();
  void applyStencil();
  void applyBlend();
  Program* programForBatch();

  std::vector<Target> targets_{1};
  bool screenEnabled_ = true;
  bool targetApplied_ = false;
  long drawCalls_ = 0;

  Material material_;
  RefPtr<Texture> heldTexture_;
  RefPtr<Program> heldProgram_;
  bool tinted_ = false, translucent_ = false;
  std::vector<Vertex> vertices_;
  std::vector<uint16_t> indices_;
};

Renderer& renderer();

}  // namespace engine
