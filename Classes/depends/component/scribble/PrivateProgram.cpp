/*
 * Builds a shader program under a cache name made for this one holder, and passes uniforms on to
 * it. Values set before load are dropped, not remembered, so a caller sets its defaults after each
 * successful load.
 */
#include "Classes/depends/component/scribble/PrivateProgram.h"

#include "Classes/depends/component/scribble/ScribbleUtil.h"

namespace game {

bool PrivateProgram::load(const std::string& name, const std::string& vertexShader, const std::string& fragmentShader,
                          Sprite* sprite) {
  const ScribbleUtil* util = ScribbleUtil::getInstance();
  cacheName_ = util->createUniqueGLProgramName(name, this);
  Program* program = util->loadGLProgram(vertexShader, fragmentShader, cacheName_);
  if (!program) return false;
  program_ = program;
  util->setGLProgram(sprite, program);
  return true;
}

void PrivateProgram::set(const std::string& uniform, const Program::Uniform& value) {
  if (program_) program_->set(uniform, value);
}

void PrivateProgram::setPicture(const std::string& sampler, const std::string& sizeUniform, const Sprite* picture) {
  // Without a picture the sampler and size keep their old values, so the caller has to check for
  // one before it draws.
  if (!picture || !picture->getTexture()) return;
  setTexture(sampler, picture->getTexture());
  set(sizeUniform, picture->getContentSize().extent());
}

}  // namespace game
