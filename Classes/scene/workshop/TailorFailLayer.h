#pragma once

#include "Classes/ui/PopLayer.h"

namespace game {

// The "oops" after a stitch outside the lane. Its one button calls back, and then the pop-up shrinks away.
class TailorFailLayer : public PopLayer {
 public:
  static constexpr float kPopSeconds = 0.3f;

  static TailorFailLayer* create() { return createObject<TailorFailLayer>(); }
  bool init() override;

  std::function<void()> tryAgainCall;
};

}  // namespace game
