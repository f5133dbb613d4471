#pragma once

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

namespace engine {

// Runs the real engine off screen on a manual clock. Every frame is stepped and walked, and render textures are
// drawn, but the screen is rasterised only for a screenshot, so minutes of play take seconds.
// Locations are world points.
class Harness {
 public:
  static constexpr Size kDefaultScreen{640, 960};

  // Baked assets are found as in the game. Settings start empty, in a scratch folder that is also searched for assets.
  explicit Harness(Size screen = kDefaultScreen);
  virtual ~Harness();

  void runFrames(int count = 1);
  void runSeconds(float seconds);
  // Runs frames until the condition holds; false when it still does not after `limit` seconds.
  [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float limit = 20);
  ManualClock& clock() { return clock_; }

  // Each of these runs one frame.
  void touchDown(Vec2 location, int finger = 0);
  void touchMove(Vec2 location, int finger = 0);
  void touchUp(int finger = 0);
  void touchCancel(int finger = 0);
  void pressBack();
  // Down and, two frames later, up.
  void tap(Vec2 location);
  void tap(const Node* node) { tap(centerOf(node)); }
  // Moves the finger that is down in a straight line, one step a frame.
  void slideTo(Vec2 location, int frames = 12, int finger = 0);
  void drag(Vec2 from, Vec2 to, int frames = 12);
  // That there is no node is a failed assertion.
  static Vec2 centerOf(const Node* node) { return verify(node) ? node->getWorldBounds().center() : Vec2(0, 0); }

  Image screenshot();
  Color pixelAt(Vec2 location);
  // Writes build/shots/<name>.jpg; the name may have folders.
  void saveShot(const std::string& name);
  static void saveShot(const std::string& name, const Image& image);

  // Fixtures: these put a file into the scratch folder and answer `name`, by which it loads like an asset.
  std::string writeFile(const std::string& name, const std::string& bytes);
  std::string writePicture(const std::string& name, const Image& image);
  std::string writePicture(const std::string& name, Size size, Color color);
  // Replaces the assets by a copy in which one file is damaged. False when there is no such file.
  enum class Damage { Empty, Half, Missing };
  [[nodiscard]] bool spoilAsset(const std::string& name, Damage damage);
  // Ends with a slash.
  const std::string& scratchFolder() const { return scratch_; }

  // How many log lines of any kind contain the text.
  int timesLogged(const std::string& text) const;
  // The bad assets, failed assertions and errors since the last call.
  std::vector<std::string> takeFailures() { return std::exchange(failures_, {}); }

 protected:
  virtual void afterFrame() {}

 private:
  ManualClock clock_;
  std::string scratch_;
  std::vector<Vec2> fingers_;
  std::vector<std::string> log_, failures_;
  Subscription logObserver_;
};

}  // namespace engine
