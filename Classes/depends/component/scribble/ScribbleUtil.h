#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/util/Prelude.h"
#include "Classes/util/Service.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

namespace game {

// Small services shared by the painters and the colouring nodes.
class ScribbleUtil : public Service<ScribbleUtil> {
 public:
  std::string createUniqueGLProgramName(const std::string& name, const void* owner) const;
  // Builds a program and caches it under `name`. Null when the sources do not compile.
  Program* loadGLProgram(const std::string& vertex, const std::string& fragment, const std::string& name) const;
  // Gives the program to every sprite of the subtree.
  void setGLProgram(Node* node, Program* program) const;

  // The dabs of a stroke segment, a whole number of points apart and at least one. The end is left to the next segment.
  std::vector<Vec2> interpolate(Vec2 from, Vec2 to, float step) const;

  // The pixel under a point measured from the lower left corner; outside the picture, the nearest one.
  Color getColor(const Image& image, Vec2 point) const;
  // The sprite as it draws itself. It is moved to the centre of its own box for that, and stays there.
  Image getImage(Sprite* sprite) const;

  // The time for log lines. In spite of the name it counts milliseconds, and it wraps.
  int32_t getCurrentTimeByMicroseconds() const;
};

// The colour with each channel from 0 to 1, as a shader takes it.
inline glm::vec4 toShaderColor(Color color) { return glm::vec4(color.r, color.g, color.b, color.a) / 255.f; }

}  // namespace game
