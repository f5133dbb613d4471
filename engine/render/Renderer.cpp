/*
 * Gathers triangles into one vertex and one index list and draws them with a single call. append()
 * maps vertices to the target, drops what lies outside it and flushes when the new vertices cannot
 * join the batch; its callers then add the indices. On the way it notes whether a vertex is tinted
 * or translucent, from which flush() picks the cheapest program and decides on blending. The
 * target is read again at the flush, so its state must not change while triangles are queued,
 * except for the tint, which is already in the vertices.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <limits>

#include "engine/core/Lasting.h"
#include "engine/render/Device.h"

namespace engine {
namespace {

// Indices have 16 bits: with 65535 vertices the highest index is 65534.
constexpr size_t kMostVertices = std::numeric_limits<uint16_t>::max();

// The engine's own programs: the one that does least for a batch is the fastest. An alpha test takes its threshold
// from the vertex's spare field.
class StandardPrograms {
 public:
  // Compiles each of the eight variants when it is first needed. One that fails stays null and is
  // tried again at the next call.
  Program* choose(bool textured, bool tinted, bool alphaTested) {
    RefPtr<Program>& program = programs_[textured][tinted][alphaTested];
    if (!program) program = Program::compile(Program::kSpriteVertexShader, source(textured, tinted, alphaTested));
    return program;
  }

 private:
  static std::string source(bool textured, bool tinted, bool alphaTested) {
    return std::string(R"(
      varying vec2 v_texCoord;
      varying vec4 v_fragmentColor;
      uniform sampler2D u_texture;
      varying vec2 v_extra;
      void main() {
        vec4 color = )") +
           (textured ? "texture2D(u_texture, v_texCoord)" : "vec4(1.0)") + (tinted ? " * v_fragmentColor;" : ";") +
           (alphaTested ? "if (color.a <= v_extra.x) discard;" : "") + "gl_FragColor = color; }";
  }

  RefPtr<Program> programs_[2][2][2];
};

GLenum toGl(Blend::Factor factor) {
  // Indexed by the enumerator's value, so the order must follow Blend::Factor.
  constexpr GLenum kFactors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
  return kFactors[factor];
}

}  // namespace

Renderer& renderer() { return lasting<Renderer>(); }

std::optional<uint16_t> Renderer::append(const Material& material, const Transform& transform,
                                         std::span<const Vertex> vertices) {
  // A single call with more vertices than one batch can index is dropped whole, not split.
  if (isDropping() || vertices.empty() || vertices.size() > kMostVertices) return std::nullopt;

  // What lies outside the target must not even break the batch.
  Vec2 low = transformPoint(transform, vertices.front().position), high = low;
  for (const Vertex& vertex : vertices.subspan(1)) {
    const Vec2 position = transformPoint(transform, vertex.position);
    low = glm::min(low, position);
    high = glm::max(high, position);
  }
  const Rect bounds = Rect::between(low, high);
  if (!bounds.intersects(target().scissor.value_or(Rect({0, 0}, target().points)))) return std::nullopt;
  // Noted when queued, not when drawn, so the texture's outline already covers triangles that
  // still wait.
  if (target().framebuffer) target().framebuffer->texture()->noteDrawn(bounds);

  // With 65000 vertices queued, 600 more would make 65600, so the batch is drawn first and the new
  // vertices start the next one.
  if (material != material_ || vertices_.size() + vertices.size() > kMostVertices) flush();
  if (vertices_.empty()) {
    material_ = material;
    // These references keep the texture and the program alive until the flush, even if the caller
    // lets go of them.
    heldTexture_ = material.texture;
    heldProgram_ = material.program;
  }
  const auto first = static_cast<uint16_t>(vertices_.size());
  const Color tint = target().tint;
  for (Vertex vertex : vertices) {
    vertex.position = transformPoint(transform, vertex.position);
    if (tint != kWhite) vertex.color = vertex.color * tint;
    // The alpha test reads its threshold here, so while a mask is drawn it replaces what the
    // caller put in this field.
    if (target().maskWrite != Target::None) vertex.extra.x = target().maskThreshold;
    tinted_ |= vertex.color != kWhite;
    translucent_ |= vertex.color.a != 255;
    vertices_.push_back(vertex);
  }
  return first;
}

// Indices count from the call's own first vertex and are shifted to its place in the batch: with 8
// vertices queued before, index 2 becomes 10.
void Renderer::drawTriangles(const Material& material, const Transform& transform, std::span<const Vertex> vertices,
                             std::span<const uint16_t> indices) {
  if (const auto first = append(material, transform, vertices))
    for (const uint16_t index : indices) indices_.push_back(*first + index);
}

void Renderer::drawPolygon(const Material& material, const Transform& transform, std::span<const Vertex> corners) {
  const auto first = append(material, transform, corners);
  if (!first) return;
  // A fan around the first corner: a quad gives the triangles 0, 1, 2 and 0, 2, 3. It covers the
  // polygon exactly only if that is convex.
  for (size_t corner = 2; corner < corners.size(); ++corner)
    for (const size_t index : {size_t{0}, corner - 1, corner}) indices_.push_back(*first + index);
}

void Renderer::drawRect(const Material& material, const Transform& transform, const Rect& area, Color color,
                        const Rect& texCoords) {
  color = color.premultiplied();
  // The corners run from the upper left counterclockwise. Points grow upwards but texture rows
  // downwards, so the area's maxY goes with the smallest texture y.
  const Vertex corners[] = {{{area.minX(), area.maxY()}, {texCoords.minX(), texCoords.minY()}, color},
                            {{area.minX(), area.minY()}, {texCoords.minX(), texCoords.maxY()}, color},
                            {{area.maxX(), area.minY()}, {texCoords.maxX(), texCoords.maxY()}, color},
                            {{area.maxX(), area.maxY()}, {texCoords.maxX(), texCoords.minY()}, color}};
  drawPolygon(material, transform, corners);
}

Program* Renderer::programForBatch() {
  // A mask needs the alpha test to keep transparent pixels out of the stencil buffer, so the
  // material's own program is passed over while one is drawn.
  const bool masking = target().maskWrite != Target::None;
  if (material_.program && !masking) return material_.program;
  return lasting<StandardPrograms>().choose(material_.texture, tinted_, masking);
}

void Renderer::applyBlend() {
  // With premultiplied blending a source of full alpha simply replaces what is below, so blending
  // can be off. The output of a material's own program is unknown, so that never counts as opaque.
  const bool opaque = !material_.program && !translucent_ && (!material_.texture || material_.texture->isOpaque());
  if (material_.blend == kBlendReplace || (opaque && material_.blend == kBlendPremultiplied))
    return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  glBlendFunc(toGl(material_.blend.source), toGl(material_.blend.destination));
}

void Renderer::flush() {
  // Besides saving work, this lets state changes flush freely when nothing is queued.
  if (vertices_.empty()) return;
  if (Program* program = device::isOpen() ? programForBatch() : nullptr) {
    applyTarget();
    applyBlend();
    // Maps the target's points to GL's -1 to 1: in a target of 800 by 600, the point (400, 150)
    // becomes (0, -0.5).
    program->use({2.f / target().points.extent(), -1, -1}, material_.texture);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(uint16_t), indices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, indices_.size(), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
  }
  // The batch is emptied even when there is no device or program to draw it, so the lists cannot
  // grow without end.
  vertices_.clear();
  indices_.clear();
  tinted_ = translucent_ = false;
  heldTexture_.reset();
  heldProgram_.reset();
}

void Renderer::withTint(Color tint, const Drawing& content) {
  // Needs no flush, as append() multiplies the tint into each vertex. Nested tints multiply, and
  // the outer one returns afterwards.
  const Color outer = std::exchange(target().tint, target().tint * tint.premultiplied());
  content();
  target().tint = outer;
}

}  // namespace engine
