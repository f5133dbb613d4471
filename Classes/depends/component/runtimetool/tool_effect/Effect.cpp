/*
 * Registers the base effect, which only logs that it was run.
 */
#include "Classes/depends/component/runtimetool/tool_effect/Effect.h"

#include "engine/core/Log.h"

namespace game {

REGISTER_RUNTIME(Effect);

void Effect::execute(Tool*, bool) { logInfo("Effect execute!"); }

}  // namespace game
