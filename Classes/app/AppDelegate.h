#pragma once

#include "Classes/util/Prelude.h"
#include "engine/platform/Application.h"

namespace game {

// The game as the engine sees it, and the only place that knows every scene.
class AppDelegate : public Application {
 public:
  SurfaceFormat surfaceFormat() const override;
  bool onLaunch() override;
  void onBackground() override;
  void onForeground() override;
};

// The start hook that a host calls first. It creates the process's one delegate.
extern "C" [[gnu::visibility("default")]] Application& poolparty_start();

}  // namespace game
