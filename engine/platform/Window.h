#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"

struct SDL_Window;

namespace engine {

class Image;

// A desktop window with the process's GL context. It shows the drawing surface as large as fits, with bars beside it.
class Window {
 public:
  struct Options {
    std::string title;
    Size surface;
    SurfaceFormat format;
    bool fullScreen = false;
    // Needs no display, and is exactly as large as the surface.
    bool offScreen = false;
  };

  // Null when there is no display or no GL; `problem` then says so in one line.
  static std::unique_ptr<Window> open(const Options& options, std::string& problem);
  explicit Window(Size surface) : surface_(surface) {}
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Where the surface lies, in pixels from the window's lower left corner.
  Rect viewport() const;
  // A place given as a fraction of the window from its upper left corner, as a fraction of the surface from its lower
  // left.
  Vec2 toSurface(Vec2 windowFraction) const;
  // The size in which the mouse's position is reported.
  Size size() const;

  void setIcon(const Image& icon);
  void toggleFullScreen();
  void present();

 private:
  Size pixelSize() const;

  Size surface_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
