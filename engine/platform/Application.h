#pragma once

namespace engine {

// Bits per pixel that the game asks of its drawing surface.
struct SurfaceFormat {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 8;
};

// What a game is to the engine. The newest one is the process's application.
class Application {
 public:
  Application() { current_ = this; }
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application() {
    if (current_ == this) current_ = nullptr;
  }
  static Application* current() { return current_; }

  virtual SurfaceFormat surfaceFormat() const { return {}; }
  // Called once the surface exists; it runs the first scene. False ends the program.
  virtual bool onLaunch() = 0;
  virtual void onBackground() {}
  virtual void onForeground() {}

 private:
  static inline Application* current_ = nullptr;
};

}  // namespace engine
