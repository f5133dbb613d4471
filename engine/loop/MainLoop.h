#pragma once

#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

namespace engine {

// Runs a launched application in a window until it quits or the window is closed. The mouse or a finger is the touch,
// Escape is the back key, F11 toggles full screen, and a minimised window is the background.
void runMainLoop(Window& window, Application& application);

}  // namespace engine
