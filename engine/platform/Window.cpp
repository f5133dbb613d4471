/*
 * Opens an SDL window with an OpenGL ES 2 context and maps between the window and the drawing
 * surface inside it. open() sets hints, starts video, requests the format, then creates window and
 * context before it opens the device; the destructor goes the other way. viewport() centres the
 * surface in the window's pixels, and toSurface() uses that same rectangle, so pointer positions
 * agree with what is shown.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Device.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

// Leaves room for the title bar.
constexpr float kLargestShareOfDisplay = 0.92f;

// SDL reads these attributes when it creates the window and the context, so they must be set
// before either.
void requestFormat(const SurfaceFormat& format) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

// The tighter side decides: content of 1024 by 768 in a room of 1920 by 1080 gives 1.875 and
// 1.40625, so 1.40625. Neither side of the content may be zero.
float fittingScale(Size content, Size room) {
  return std::min(room.width / content.width, room.height / content.height);
}

Size fittedToDisplay(Size surface) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return surface;
  // The cap of 1 means that a surface is shrunk but not enlarged. One of 2048 by 1536 on a usable
  // 1920 by 1080 has 1766.4 by 993.6 to fit, so it is scaled by 0.646875 to about 1325 by 994.
  return surface * std::min(1.f, fittingScale(surface, Size(usable.w, usable.h) * kLargestShareOfDisplay));
}

// With no display SDL falls back to a driver that shows nothing, and the game would run unseen.
bool fellBackToNoDisplay() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  // A driver named in the environment was asked for, so it does not count as a fallback.
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

std::unique_ptr<Window> Window::open(const Options& options, std::string& problem) {
  const auto failure = [&](const std::string& why) {
    problem = why;
    return nullptr;
  };
  if (options.offScreen) {
    // Hints for the video driver and signals take effect at start-up, so they precede
    // SDL_InitSubSystem. The override priority beats a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Touches are not reported a second time as mouse events, and the click that brings the window
  // to the front also reaches the game.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

  // Made before SDL starts, so that an early return below runs the destructor, which releases
  // whatever exists by then.
  auto window = std::make_unique<Window>(options.surface);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failure(std::string("there is no display: ") + SDL_GetError());
  if (!options.offScreen && fellBackToNoDisplay()) return failure("there is no display");

  requestFormat(options.format);
  const Size size = options.offScreen ? options.surface : fittedToDisplay(options.surface);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::lround(size.width), std::lround(size.height), flags);
  // Without a window the context stays null too, so the one check below covers both failures.
  if (window->window_) window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) return failure(std::string("OpenGL ES 2 is not available: ") + SDL_GetError());

  SDL_GL_SetSwapInterval(options.offScreen ? 0 : 1);
  device::open();
  return window;
}

Window::~Window() {
  if (context_) {
    // Closed first, so that graphics objects destroyed later find the device shut and make no GL
    // calls.
    device::close();
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::size() const {
  int width, height;
  SDL_GetWindowSize(window_, &width, &height);
  return Size(width, height);
}

// On a high-density display this can exceed size(), so the two must not be mixed.
Size Window::pixelSize() const {
  int width, height;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return Size(width, height);
}

// A surface of 1024 by 768 in 1920 by 1080 pixels is shown at 1440 by 1080, starting at (240, 0).
// Whole pixels keep its edges sharp.
Rect Window::viewport() const {
  const Size room = pixelSize();
  const Vec2 extent = glm::round(surface_.extent() * fittingScale(surface_, room));
  return {glm::floor((room.extent() - extent) / 2.f), Size(extent)};
}

// In that same window, (0.5, 0) becomes pixel (960, 1080) and then (0.5, 1), the middle of the top
// edge. A place on the bars falls outside 0 to 1.
Vec2 Window::toSurface(Vec2 windowFraction) const {
  const Vec2 pixel = Vec2(windowFraction.x, 1 - windowFraction.y) * pixelSize().extent();
  const Rect shown = viewport();
  return (pixel - shown.origin) / shown.size.extent();
}

void Window::setIcon(const Image& icon) { SDL_SetWindowIcon(window_, viewAsSurface(icon).get()); }

void Window::toggleFullScreen() {
  // The desktop mode's flags include this bit, so the test recognises both kinds of full screen.
  const bool wasFull = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  if (SDL_SetWindowFullscreen(window_, wasFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    return logError("The window cannot change to or from full screen: %s", SDL_GetError());
  logInfo("Full screen %s", SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN ? "on" : "off");
}

void Window::present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
