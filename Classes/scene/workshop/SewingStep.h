#pragma once

#include "Classes/scene/workshop/RotateLayer.h"
#include "engine/audio/Audio.h"
#include "engine/rig/Armature.h"
#include "engine/scene/ProgressBar.h"

namespace game {

// One attempt at sewing: a tap on the knob starts the machine, and the lane is steered under its needle until the bar
// is full or a stitch goes astray.
class SewingStep : public Node {
 public:
  static constexpr const char* kMachineFile = "animation/tailor/fengrenji.ExportJson";

  using Outcome = std::function<void(bool sewn)>;

  static SewingStep* create(int colour, ProgressBar* progressBar, Outcome onOver) {
    return createObject<SewingStep>(colour, progressBar, std::move(onOver));
  }
  bool init(int colour, ProgressBar* progressBar, Outcome onOver);
  // The machine is heard only while the step is on stage.
  void onEnter() override;
  void onExit() override;

 private:
  enum class State { Waiting, Sewing, Sewn, Failed };

  void addLane(int colour);
  void addMachine();
  bool isOnKnob(const Touch& touch) const;
  void tapKnob();
  void startSewing();
  void onStitch(RotateLayer::ModelType report);
  void stopMachine();
  void end(State outcome);

  RefPtr<ProgressBar> progressBar_;
  Outcome onOver_;
  RefPtr<RotateLayer> lane_;
  RefPtr<Armature> machine_;
  RefPtr<Node> hint_;
  State state_ = State::Waiting;
  SoundId rattle_ = kNoSound;
};

}  // namespace game
