#pragma once

#include <array>

#include "Classes/scene/workshop/WorkTable.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"

namespace game {

// The creased cloth. It lies there while the fabric is chosen; then its four creases are sprayed, and ironed dry.
class PressingStep : public Node {
 public:
  static constexpr const char* kSprayerData = "water";
  static constexpr const char* kIronData = "iron";
  static constexpr int kCreaseCount = 4;

  static PressingStep* create(WorkTable* table, ProgressBar* progressBar, std::function<void()> onFinished) {
    return createObject<PressingStep>(table, progressBar, std::move(onFinished));
  }
  bool init(WorkTable* table, ProgressBar* progressBar, std::function<void()> onFinished);

  void showFabric(int colour);
  // The ironing follows by itself.
  void startSpraying();

 private:
  struct Crease {
    enum class State { Dry, Wet, Ironed };

    RefPtr<Sprite> drape, waterSpot, arrow;
    State state = State::Dry;
  };

  void showArrows();
  void showWater(int index);
  void startIroning();
  void heatIron();
  void coolIron();
  void moveSteam(Vec2 position);
  void hideWaterAndDrape(int index);
  void startProgress();
  // Moves a crease, and with it the bar, on to that state. Answers whether all of them have it now.
  bool advance(Crease& crease, Crease::State state);

  RefPtr<WorkTable> table_;
  RefPtr<ProgressBar> progressBar_;
  std::function<void()> onFinished_;
  RefPtr<Sprite> cloth_;
  std::array<Crease, kCreaseCount> creases_;
  RefPtr<HBSprite> tool_;
  RefPtr<ParticleSystem> steam_;
};

}  // namespace game
