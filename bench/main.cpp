#include <cstdlib>

#include "bench/Bench.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using namespace game;

int main() {
  std::string problem;
  const auto window = Window::open({.surface = Bench::kScreen, .offScreen = true}, problem);
  if (!window) {
    logError("poolparty-bench: %s", problem.c_str());
    return EXIT_FAILURE;
  }
  director().setFrameSize(Bench::kScreen);

  Bench bench(*window);
  measureSprites(bench);
  measureDabs();
  director().shutDown();
  return EXIT_SUCCESS;
}
