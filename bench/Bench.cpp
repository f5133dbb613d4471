/*
 * Times repeated frames and prints their median, and paints the test pictures for the workloads.
 * measureScene() wraps animation, engine step, drawing and presenting into one frame and hands it
 * to medianMilliseconds().
 */
#include "bench/Bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr int kWarmUpFrames = 10, kFrames = 300;

}  // namespace

double Bench::medianMilliseconds(const Frame& frame) {
  std::vector<double> times;
  // Frames -10 to -1 run like the others but are not recorded.
  for (int number = -kWarmUpFrames; number < kFrames; ++number) {
    const auto start = std::chrono::steady_clock::now();
    frame(number);
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    if (number >= 0) times.push_back(time.count());
  }
  std::ranges::sort(times);
  // Of 300 sorted times this is number 150, the upper of the middle two; a few slow outliers
  // barely move it.
  return times[times.size() / 2];
}

void Bench::measureScene(const char* name, Scene* scene, const Frame& animate) {
  director().runScene(scene);
  const double milliseconds = medianMilliseconds([&](int number) {
    animate(number);
    director().step();
    director().draw(window_.viewport());
    // Waiting inside the frame makes its time include the device's work, not just the issuing of
    // commands.
    renderer().waitForDevice();
    window_.present();
  });
  director().shutDown();
  std::printf("%s %.2f ms/frame\n", name, milliseconds);
}

RefPtr<Texture> gradientTexture(Size size, int seed, Edge edge) {
  Image image(static_cast<int>(size.width), static_cast<int>(size.height));
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      // Pixel centres map to -1..1 on both axes, so the radius is 0 in the middle, 1 where the
      // ellipse touches the sides and about 1.4 in the corners.
      const float radius = glm::length((Vec2(column, row) + 0.5f) / size.center() - 1.f);
      // A soft picture is solid up to radius 2/3 and then fades to nothing at 1.
      const float alpha = edge == Edge::Opaque ? 1 : std::clamp((1 - radius) * 3, 0.f, 1.f);
      image.at(column, row) = {uint8_t(255 * column / image.width()), uint8_t(255 * row / image.height()),
                               uint8_t(seed * 37), uint8_t(255 * alpha)};
    }
  }
  return makeRef<Texture>(image);
}

}  // namespace game
