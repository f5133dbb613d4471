// Usage: poolparty-bench [engine | game], for one half of the measurements only.
#include <cstdlib>

#include "bench/Bench.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using namespace game;

int main(int argc, char** argv) {
  const double start = gameClock().steadySeconds();
  const std::string half = argc > 1 ? argv[1] : "";
  std::string problem = "usage: poolparty-bench [engine | game]";
  const bool understood = half.empty() || half == "engine" || half == "game";
  const auto window = understood ? Window::open({.surface = Bench::kScreen, .offScreen = true}, problem) : nullptr;
  if (!window) {
    logError("poolparty-bench: %s", problem.c_str());
    return EXIT_FAILURE;
  }

  // The game comes first, since its first frame and its memory are those of a fresh process.
  if (half != "engine" && !measureScreens(*window, 1000 * (gameClock().steadySeconds() - start))) return EXIT_FAILURE;
  if (half == "game") return EXIT_SUCCESS;

  director().setFrameSize(Bench::kScreen);
  Bench bench(*window);
  measureSprites(bench);
  measureDabs();
  measureLabelling();
  director().shutDown();
  return EXIT_SUCCESS;
}
