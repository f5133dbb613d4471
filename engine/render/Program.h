#pragma once

#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <variant>

#include "engine/render/Texture.h"

namespace engine {

// A GLSL ES program with its own uniform values. Sources need no precision lines.
//
// The vertex shader gets `a_position` (in the target's points), `a_texCoord`, `a_color`, `a_extra` (Vertex::extra)
// and `uniform vec4 u_projection` (scale in xy, offset in zw). The material's texture is the sampler `u_texture`.
class Program : public Ref {
 public:
  // Passes on `vec2 v_texCoord`, `vec4 v_fragmentColor` (premultiplied) and `vec2 v_extra`.
  static const char* const kSpriteVertexShader;

  // Null, with a log line, when the sources do not compile. Programs of the same sources share the compiled code.
  static RefPtr<Program> compile(const std::string& vertexSource, const std::string& fragmentSource);
  struct Code;
  explicit Program(const Code& code) : code_(code) {}

  // A uniform that was never set is zero. Draws queued before a change still get the old value.
  using Uniform = std::variant<int, float, Vec2, glm::vec4, RefPtr<Texture>>;
  void set(const std::string& name, const Uniform& value);
  void setTexture(const std::string& name, Texture* texture) { set(name, RefPtr<Texture>(texture)); }

  // Selects the program on the device and sends its uniforms. The renderer calls it.
  void use(const glm::vec4& projection, const Texture* texture) const;

 private:
  const Code& code_;
  std::map<std::string, Uniform> uniforms_;
};

// Programs by name.
class ProgramCache {
 public:
  void add(const std::string& name, Program* program) { programs_[name] = program; }
  void remove(const std::string& name) { programs_.erase(name); }
  Program* find(const std::string& name) const;

 private:
  std::map<std::string, RefPtr<Program>> programs_;
};

ProgramCache& programs();

}  // namespace engine
