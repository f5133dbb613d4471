/*
 * Helpers for painting: they build shader programs and hand them to sprites, cut strokes into
 * dabs, and read pixels back from pictures. They keep no state of their own, since programs go
 * into the shared program cache and images are returned by value.
 */
#include "Classes/depends/component/scribble/ScribbleUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Device.h"
#include "engine/scene/RenderTexture.h"

namespace game {

// The owner's address is part of the name, so two owners alive at once get separate cache entries
// for the same shader.
std::string ScribbleUtil::createUniqueGLProgramName(const std::string& name, const void* owner) const {
  return format("%s%p", name.c_str(), owner);
}

Program* ScribbleUtil::loadGLProgram(const std::string& vertex, const std::string& fragment,
                                     const std::string& name) const {
  const RefPtr<Program> program = Program::compile(vertex, fragment);
  if (const unsigned error = device::takeError())
    logError("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, __func__, __LINE__);
  if (program) programs().add(name, program);
  return program;
}

void ScribbleUtil::setGLProgram(Node* node, Program* program) const {
  if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setProgram(program);
  // Nodes that are not sprites get no program, but their children are still visited.
  for (Node* child : node->getChildren()) setGLProgram(child, program);
}

std::vector<Vec2> ScribbleUtil::interpolate(Vec2 from, Vec2 to, float step) const {
  const float length = glm::distance(from, to);
  // The fraction is cut off, so 2.7 becomes 2, and anything below 2 becomes 1; a spacing of 0
  // would keep the loop from ending.
  const int spacing = std::max(1, static_cast<int>(step));
  std::vector<Vec2> points;
  // From (0, 0) to (10, 0) with a spacing of 4 this gives x = 0, 4 and 8. A segment shorter than
  // one point gives no dabs, so the division never meets a length of zero.
  for (int along = 0; along < std::trunc(length); along += spacing)
    points.push_back(from + (to - from) * (along / length));
  return points;
}

Color ScribbleUtil::getColor(const Image& image, Vec2 point) const {
  if (image.pixels().empty()) return kTransparent;
  const Vec2 extent = image.size().extent();
  // Image rows count from the top, so y is turned over: in a picture 100 high, y = 30 reads row
  // 70, while y = 0 would be row 100 and is clamped to 99.
  const Vec2 pixel = glm::clamp(Vec2(point.x, extent.y - point.y), Vec2(0), extent - 1.f);
  return image.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

Image ScribbleUtil::getImage(Sprite* sprite) const {
  RenderTexture* picture = RenderTexture::create(sprite->getContentSize());
  if (!picture) return {};
  sprite->setPosition(sprite->getContentSize().center());
  picture->capture(sprite);
  return picture->toImage();
}

int32_t ScribbleUtil::getCurrentTimeByMicroseconds() const {
  // Calendar time in milliseconds does not fit 32 bits, so it becomes a 64-bit integer first; only
  // then is it narrowed to the low half.
  return static_cast<int32_t>(static_cast<int64_t>(gameClock().calendarSeconds() * 1000));
}

}  // namespace game
