#pragma once

#include <functional>

namespace engine {

// Has `work` run on the engine's thread before the next step, never inside this call. Any thread may post.
void postToNextFrame(std::function<void()> work);
// Runs what has been posted so far. The director calls it.
void runPostedWork();

}  // namespace engine
