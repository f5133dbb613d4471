/*
 * Turns pairs of shader sources into linked GL programs and feeds them their uniforms. Programs
 * compiled from equal sources refer to one shared Code, while each keeps its own map of uniform
 * values. Those values stay on the CPU until the renderer flushes a batch and calls use(), which
 * selects the GL program and sends them. A change of value therefore has to flush first, or
 * triangles already queued would be drawn with the new one.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/render/Device.h"
#include "engine/render/Renderer.h"

namespace engine {

// Compiling takes milliseconds and a game has a handful of sources, so compiled code is kept for good.
struct Program::Code {
  // One active uniform as GL reports it after linking; the type decides how its value is sent.
  struct Slot {
    std::string name;
    GLenum type;
    GLint location;
  };

  // Zero until a build succeeds, which is how compile() tells that it still has to build.
  GLuint handle = 0;
  std::vector<Slot> slots;
};

const char* const Program::kSpriteVertexShader = R"(
  attribute vec2 a_position, a_texCoord, a_extra;
  attribute vec4 a_color;
  uniform vec4 u_projection;
  varying vec2 v_texCoord, v_extra;
  varying vec4 v_fragmentColor;
  void main() {
    v_texCoord = a_texCoord;
    v_extra = a_extra;
    v_fragmentColor = a_color;
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
  })";

namespace {

// Samplers default to low precision, which software rasterisers run slower.
constexpr const char* kPrecision = "precision highp float; precision highp sampler2D;\n";
constexpr int kLongestMessage = 1024;

// Attaches the shader even when it does not compile, since build() then deletes the whole program.
bool attach(GLuint program, GLenum type, const std::string& source) {
  const GLuint shader = glCreateShader(type);
  // GL reads the pieces as one text, so a source cannot start with a #version line: that would
  // have to come before the precision lines.
  const char* pieces[] = {kPrecision, source.c_str()};
  glShaderSource(shader, 2, pieces, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[kLongestMessage] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    logError("A shader does not compile: %s", message);
  }
  glAttachShader(program, shader);
  // This only marks the shader; GL frees it once the program that it is attached to is gone.
  glDeleteShader(shader);
  return compiled;
}

bool link(GLuint program) {
  // Locations take effect at the next link, so they are bound before it. Being the same for each
  // program, they let one vertex layout serve them all.
  glBindAttribLocation(program, device::kPosition, "a_position");
  glBindAttribLocation(program, device::kTexCoord, "a_texCoord");
  glBindAttribLocation(program, device::kColor, "a_color");
  glBindAttribLocation(program, device::kExtra, "a_extra");
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char message[kLongestMessage] = "";
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    logError("A program does not link: %s", message);
  }
  return linked;
}

Program::Code build(const std::string& vertexSource, const std::string& fragmentSource) {
  Program::Code code{glCreateProgram(), {}};
  if (!attach(code.handle, GL_VERTEX_SHADER, vertexSource) ||
      !attach(code.handle, GL_FRAGMENT_SHADER, fragmentSource) || !link(code.handle)) {
    glDeleteProgram(code.handle);
    return {};
  }
  GLint count = 0;
  // A uniform that the GL compiler dropped as unused is not listed, so a value set under its name
  // is stored but never sent.
  glGetProgramiv(code.handle, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[kLongestMessage];
    GLint size;
    GLenum type;
    glGetActiveUniform(code.handle, i, sizeof name, nullptr, &size, &type, name);
    code.slots.push_back({name, type, glGetUniformLocation(code.handle, name)});
  }
  return code;
}

// The type must match exactly: an int 1 set for a float uniform counts as 0, because the variant
// holds no float.
template <class T>
T valueOrZero(const Program::Uniform& value) {
  const T* held = std::get_if<T>(&value);
  return held ? *held : T{};
}

void send(const Program::Code::Slot& slot, const Program::Uniform& value) {
  // Other types, such as vec3 or matrices, are not sent and keep the zero that linking gave them.
  switch (slot.type) {
    case GL_INT:
    case GL_BOOL: return glUniform1i(slot.location, valueOrZero<int>(value));
    case GL_FLOAT: return glUniform1f(slot.location, valueOrZero<float>(value));
    case GL_FLOAT_VEC2: {
      const auto pair = valueOrZero<Vec2>(value);
      return glUniform2f(slot.location, pair.x, pair.y);
    }
    case GL_FLOAT_VEC4: {
      const auto four = valueOrZero<glm::vec4>(value);
      return glUniform4f(slot.location, four.x, four.y, four.z, four.w);
    }
  }
}

void bindSampler(GLint location, int unit, const Texture* texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture ? texture->handle() : 0);
  glUniform1i(location, unit);
}

}  // namespace

RefPtr<Program> Program::compile(const std::string& vertexSource, const std::string& fragmentSource) {
  if (!device::isOpen()) return nullptr;
  // Programs keep a reference to the entry, which holds because a std::map does not move its
  // elements as it grows.
  Code& code = lasting<std::map<std::pair<std::string, std::string>, Code>>()[{vertexSource, fragmentSource}];
  // A failed build leaves the handle at zero, so asking again for the same sources compiles and
  // logs again.
  if (!code.handle) code = build(vertexSource, fragmentSource);
  return code.handle ? makeRef<Program>(code) : nullptr;
}

void Program::set(const std::string& name, const Uniform& value) {
  // A new name starts as the int 0, so setting just that returns early without costing a flush.
  Uniform& stored = uniforms_[name];
  if (stored == value) return;
  renderer().flush();
  stored = value;
}

void Program::use(const glm::vec4& projection, const Texture* texture) const {
  static const Uniform kUnset;
  glUseProgram(code_.handle);
  // Samplers get units 0, 1, 2 in the order of the slots, so `u_texture` need not be on unit 0,
  // and the last unit used stays active.
  int unit = 0;
  // Sends the slots anew on each use, since another Program with the same Code may have left its
  // own values in the GL program.
  for (const Code::Slot& slot : code_.slots) {
    const auto found = uniforms_.find(slot.name);
    const Uniform& value = found != uniforms_.end() ? found->second : kUnset;
    if (slot.type == GL_SAMPLER_2D)
      bindSampler(slot.location, unit++,
                  slot.name == "u_texture" ? texture : valueOrZero<RefPtr<Texture>>(value).get());
    else
      send(slot, slot.name == "u_projection" ? Uniform(projection) : value);
  }
}

Program* ProgramCache::find(const std::string& name) const {
  const auto found = programs_.find(name);
  return found != programs_.end() ? found->second.get() : nullptr;
}

ProgramCache& programs() { return lasting<ProgramCache>(); }

}  // namespace engine
