#pragma once

#include <string>

#include "Classes/util/Prelude.h"
#include "engine/scene/Sprite.h"

namespace game {

// A shader program with uniforms that only its holder sets. It is in the engine's cache while the holder lives.
class PrivateProgram {
 public:
  PrivateProgram() = default;
  PrivateProgram(const PrivateProgram&) = delete;
  PrivateProgram& operator=(const PrivateProgram&) = delete;
  ~PrivateProgram() { programs().remove(cacheName_); }

  // Builds the program anew and has the sprite drawn with it. False, changing nothing, when it does not compile.
  bool load(const std::string& name, const std::string& vertexShader, const std::string& fragmentShader,
            Sprite* sprite);
  bool isLoaded() const { return program_ != nullptr; }

  // These do nothing until a program is loaded.
  void set(const std::string& uniform, const Program::Uniform& value);
  void setTexture(const std::string& sampler, Texture* texture) { set(sampler, RefPtr<Texture>(texture)); }
  void setPicture(const std::string& sampler, const std::string& sizeUniform, const Sprite* picture);

 private:
  std::string cacheName_;
  RefPtr<Program> program_;
};

}  // namespace game
