#pragma once

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"

namespace game {

class Tool;

// How a tool visibly answers one phase of a touch. Each run gets a new effect, so whatever lasts is on the tool.
class Effect : public Ref {
 public:
  virtual bool init() { return true; }
  // `fromActive`: the touch hit no tool, and went to the active one.
  virtual void execute(Tool* tool, bool fromActive);
};

// Defines and registers an effect. The body of its execute() follows.
#define EFFECT(Class)                                   \
  class Class : public Effect {                         \
   public:                                              \
    void execute(Tool* tool, bool fromActive) override; \
  };                                                    \
  REGISTER_RUNTIME(Class);                              \
  void Class::execute([[maybe_unused]] Tool* tool, [[maybe_unused]] bool fromActive)

}  // namespace game
