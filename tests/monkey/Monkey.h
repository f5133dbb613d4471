#pragma once

#include <map>

#include "tests/monkey/Toddler.h"
#include "tests/scene/Tour.h"

namespace game {

// Takes a toddler to one step of the game after another, lets her loose there, and sees whether the game is still in
// order when she has had enough.
class Monkey : public GameSession {
 public:
  static constexpr const char* kLogo = "logo";
  // Thrown when the game is out of order.
  struct Finding {
    std::string what;
  };

  Monkey(unsigned seed, std::vector<std::string> scenes);

  void play(long frames);
  // The scenes are first played through by script. The game has to name the file; after that it may complain, leave a
  // step unfinishable or end with a message, but neither crash nor hold the child.
  void playWithout(const std::string& asset, Damage damage, long frames);

  void report() const;
  std::string whereabouts() const;

 private:
  struct Stop {
    const tour::Leg* leg;  // null for the logo
    size_t stepsDone = 0;
  };
  struct Frames {
    long all = 0, toddlers = 0;
  };

  void afterFrame() override;
  std::vector<Stop> planRound();
  void travelTo(const Stop& stop);
  void calmDown();
  void spree();
  void countDeeds();
  void expectFreedom();
  void expectSilence();
  void expectWayOn();
  void expectOldScenesGone();
  void expectCleanLog();
  void expect(bool condition, const std::string& otherwise);

  Toddler toddler_;
  std::vector<std::string> scenes_;
  bool spoiled_ = false, toddlerPlays_ = false;
  std::string stopName_;
  long frames_ = 0, framesHeld_ = 0;
  std::map<std::string, Frames> framesByScene_;
  std::map<std::string, long> deeds_;
  std::vector<WeakPtr<Node>> layersSeen_;
  Subscription toolListener_;
};

}  // namespace game
