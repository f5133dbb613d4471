// `dabs` paints a wandering stroke with a soft brush. Nothing is drawn to the window.
#include <cmath>
#include <cstdio>

#include "Classes/depends/component/scribble/ScribbleNode.h"
#include "bench/Bench.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

constexpr Size kCanvas{512, 512}, kBrush{48, 48};
// Half a brush more makes 254, just under half the canvas side, 256.
constexpr float kReach = 230;
constexpr int kDabsPerFrame = 20;

std::vector<Vec2> strokeOf(int frame) {
  std::vector<Vec2> dabs;
  // Dabs are numbered on across frames: frame 0 paints 0 to 19 and frame 1 goes on at 20, so the
  // stroke is continuous, from the negative warm-up frames onwards.
  for (int dab = frame * kDabsPerFrame; dab < (frame + 1) * kDabsPerFrame; ++dab)
    dabs.push_back(kReach * Vec2(std::sin(dab * 0.031), -std::sin(dab * 0.023)));
  return dabs;
}

}  // namespace

void measureDabs() {
  const RefPtr<ScribbleNode> canvas = ScribbleNode::create(kCanvas);
  canvas->useTarget(Sprite::create(gradientTexture(kCanvas, 3, Edge::Opaque).get()), kCanvas.center());
  canvas->getScribble()->setBrush(gradientTexture(kBrush, 0, Edge::Soft));
  canvas->setAntiAliasingBrush(true);
  canvas->useBrush(Scribble::BrushType::Cover);

  const double milliseconds = Bench::medianMilliseconds([&](int frame) {
    canvas->paint(strokeOf(frame));
    canvas->getCanvas()->begin();
    // The device must finish within the timed frame, or the median would leave out painting still
    // in progress.
    renderer().waitForDevice();
    canvas->getCanvas()->end();
  });
  // A frame of 4 ms gives 20 * 1000 / 4 = 5000 dabs per second.
  std::printf("dabs %.0f dabs/s\n", kDabsPerFrame * 1000 / milliseconds);
}

}  // namespace game
