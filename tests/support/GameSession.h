#pragma once

#include "Classes/app/AppDelegate.h"
#include "Classes/ui/flow/SceneEnterController.h"
#include "tests/support/Harness.h"
#include "tests/support/ScriptedHost.h"

namespace game {

// The whole game on the harness, under a scripted host. The game's singletons allow one session at a time.
class GameSession : public Harness {
 public:
  // Tablet, default and tall phone: the ends and the middle of the shapes that the game supports.
  static constexpr Size kScreens[] = {{640, 960}, {768, 1024}, {720, 1600}};

  explicit GameSession(Size screen = kDefaultScreen);
  ~GameSession() override;

  // Starts the application; its logo is then on screen.
  void launch();
  // Launches if need be and, as a shortcut, starts the change to a scene with that model chosen.
  void startChange(SceneEntry entry, int model = 1);
  // The same, and waits for the scene. Null when it does not arrive.
  template <class T>
  T* enter(SceneEntry entry, int model = 1) {
    startChange(entry, model);
    return waitFor<T>();
  }

  // The running scene, or the first node in it, of this class. Null during a fade.
  template <class T>
  static T* find() {
    return dynamic_cast<T*>(findIf([](Node& node) { return dynamic_cast<T*>(&node); }));
  }
  // All nodes of the class in the running scene, in drawing order.
  template <class T>
  static std::vector<T*> findAll() {
    std::vector<T*> all;
    findIf([&](Node& node) {
      if (auto* match = dynamic_cast<T*>(&node)) all.push_back(match);
      return false;
    });
    return all;
  }
  static Node* findIf(const std::function<bool(Node&)>& matches);
  static Node* findNamed(const std::string& name);
  // Runs until find<T>() succeeds; null when it does not in time.
  template <class T>
  T* waitFor(float limit = 20) {
    return runUntil([] { return find<T>() != nullptr; }, limit) ? find<T>() : nullptr;
  }

  // Taps a node of the running scene. That there is none is logged as an error.
  void tapNamed(const std::string& name);
  // A point of the 640 x 960 design area, in the world.
  static Vec2 design(Vec2 point);
  // Runs while a loading scene covers the scene or is about to, as after a touch on a locked item.
  [[nodiscard]] bool sitThroughAd();
  // Saves build/shots/<name>.jpg on the default screen, and <name>-768x1024.jpg and the like on others.
  void shoot(const std::string& name);
  // How often a sound or tune whose path contains the text has been started.
  int timesPlayed(const std::string& text) const;

  ScriptedHost host{scratchFolder()};
  AppDelegate app;

 private:
  bool launched_ = false;
  std::vector<std::string> played_;
};

}  // namespace game
