/*
 * Drives the game from SDL: it translates window, key, mouse and finger events, runs as many fixed
 * steps as real time calls for, then draws and presents one frame. Events are handled before the
 * steps, so input posted in a round is there for that round's first step. EventTranslator also
 * tracks whether the window is in the background, and while it is, or while the director is
 * stopped, the loop blocks on events without stepping or drawing.
 */
#include "engine/loop/MainLoop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/input/InputDispatcher.h"
#include "engine/loop/FramePacer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Touch screens number their fingers from 0.
constexpr int kMouseFinger = -1;

class EventTranslator {
 public:
  EventTranslator(Window& window, Application& application) : window_(window), application_(application) {}

  bool isInBackground() const { return inBackground_; }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return director().quit();
      case SDL_WINDOWEVENT: return windowChanged(event.window);
      case SDL_KEYDOWN:
      case SDL_KEYUP: return key(event.key);
      case SDL_MOUSEBUTTONDOWN: return mouseButton(TouchPhase::Began, event.button);
      case SDL_MOUSEBUTTONUP: return mouseButton(TouchPhase::Ended, event.button);
      // Motion is passed on even with no button held; the dispatcher ignores moves of a finger
      // that is not down.
      case SDL_MOUSEMOTION: return mouse(TouchPhase::Moved, Vec2(event.motion.x, event.motion.y));
      case SDL_FINGERDOWN: return finger(TouchPhase::Began, event.tfinger);
      case SDL_FINGERMOTION: return finger(TouchPhase::Moved, event.tfinger);
      case SDL_FINGERUP: return finger(TouchPhase::Ended, event.tfinger);
    }
  }

 private:
  void windowChanged(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: return setInBackground(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: return setInBackground(false);
    }
  }

  void setInBackground(bool inBackground) {
    // Minimising can bring both a minimised and a hidden event. Comparing with the old value makes
    // the application hear of each change once.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
      // The application is told before the audio sleeps, and on return after it has woken, so both
      // of its callbacks run with the audio awake.
      application_.onBackground();
      Audio::instance().sleep();
    } else {
      Audio::instance().wake();
      application_.onForeground();
    }
  }

  void key(const SDL_KeyboardEvent& event) {
    // A held key repeats its down event; dropping the repeats leaves one press and one release,
    // and keeps F11 from flickering between modes.
    if (event.repeat) return;
    const bool pressed = event.state == SDL_PRESSED;
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) input().postKey(Key::Back, pressed);
    if (event.keysym.sym == SDLK_F11 && pressed) window_.toggleFullScreen();
  }

  void mouseButton(TouchPhase phase, const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT) mouse(phase, Vec2(event.x, event.y));
  }

  // Mouse events come in window units while SDL reports fingers as fractions of the window, so the
  // mouse is converted to fractions to share the path of touch().
  void mouse(TouchPhase phase, Vec2 position) { touch(phase, kMouseFinger, position / window_.size().extent()); }

  void finger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    touch(phase, static_cast<int>(event.fingerId), {event.x, event.y});
  }

  // As on a touch screen, no touch starts outside the surface and none is dragged off it.
  void touch(TouchPhase phase, int id, Vec2 windowFraction) {
    const Vec2 fraction = window_.toSurface(windowFraction);
    const Vec2 onSurface = glm::clamp(fraction, 0.f, 1.f);
    // Clamping changes the point only when it lies outside the surface. At a fraction of -0.1 a
    // new touch is dropped, while a move or release is held at the edge, 0, so that a drag still
    // gets its end.
    if (phase == TouchPhase::Began && onSurface != fraction) return;
    // Surface fractions become world units here, so listeners do not depend on the window's size.
    input().postTouch(phase, id, onSurface * visibleSize().extent());
  }

  Window& window_;
  Application& application_;
  bool inBackground_ = false;
};

double now() { return gameClock().steadySeconds(); }

}  // namespace

void runMainLoop(Window& window, Application& application) {
  EventTranslator translator(window, application);
  FramePacer pacer(now());
  while (!director().isQuitting()) {
    SDL_Event event;
    if (translator.isInBackground() || director().isStopped()) {
      // Sleeps until something happens, then goes back to test all the loop's conditions, since
      // that event may have quit the game or restored the window.
      if (SDL_WaitEvent(&event)) translator.handle(event);
      continue;
    }
    // There may be no vertical sync to wait for, whatever the driver says.
    std::this_thread::sleep_for(std::chrono::duration<double>(pacer.secondsToNextStep(now())));
    while (SDL_PollEvent(&event)) translator.handle(event);
    // Several steps may precede one drawing when the display is slow. After a one second stall at
    // 60 steps a second, 61 are due but 4 are made, and the pacer drops the rest.
    for (int steps = pacer.takeSteps(now(), director().getFrameInterval()); steps > 0; --steps) director().step();
    director().draw(window.viewport());
    window.present();
  }
}

}  // namespace engine
