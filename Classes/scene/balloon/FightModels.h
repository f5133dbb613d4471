#pragma once

#include <vector>

#include "Classes/ui/JTLayer.h"
#include "engine/rig/Armature.h"

namespace game {

// The three friends who hide behind the hedge and pop up to be thrown at. Only the latest to pop up can be hit.
class FightModels {
 public:
  // Puts them into the scene that owns this object.
  explicit FightModels(JTLayer& scene);
  ~FightModels();

  // From now on one of them pops up at a steady interval, which is drawn by lot.
  void startModelAnimation();
  void stopModelAnimation();

  // Soaks the latest model if she is exposed and a balloon has landed on her head.
  void takeBalloon(const Rect& balloon);
  void dryCurrentModel();

 private:
  static constexpr int kNone = -1;

  void initModel();
  void playModelAnimation();
  void markModelExposed() { modelExposed = true; }
  void pointAt(Armature& model);
  void modelActionDone(Armature::MovementEvent event);
  void soakPlayer();

  bool checkHit(int index, const Rect& balloon) const;
  void showWaterBone(int index);
  void hideWaterBone(int index);
  void fadeWater(int index, Action fade);

  JTLayer& scene_;
  std::vector<RefPtr<Armature>> fightModels;
  int currentModel = kNone;
  bool modelExposed = false;
};

}  // namespace game
