#pragma once

#include <functional>

#include "Classes/util/Prelude.h"
#include "engine/platform/Window.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace game {

// Times workloads on the real engine. Each prints one line: `name value unit`.
class Bench {
 public:
  static constexpr Size kScreen{640, 960};
  // Makes one frame; those of the warm-up have negative numbers.
  using Frame = std::function<void(int number)>;

  explicit Bench(Window& window) : window_(window) {}

  // The median time of a frame in milliseconds. The frame should end by waiting for the device.
  static double medianMilliseconds(const Frame& frame);
  // Runs the scene and prints the time of a whole frame: `animate`, the engine's step, drawing and presenting.
  void measureScene(const char* name, Scene* scene, const Frame& animate);

 private:
  Window& window_;
};

// A colour gradient, either opaque or a soft ellipse with transparent corners.
enum class Edge { Opaque, Soft };
RefPtr<Texture> gradientTexture(Size size, int seed, Edge edge);

// The families of workloads, each in a file of its own.
void measureSprites(Bench& bench);
void measureDabs();
void measureLabelling();
// False when the game could not be played through.
bool measureScreens(Window& window, double millisecondsSoFar);

}  // namespace game
