#pragma once

#include <string>
#include <vector>

#include "engine/particle/ParticleRecipe.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// An emitter, standing where its file says until it is placed. When it moves within its parent it leaves its particles
// behind, unless the file attaches them.
class ParticleSystem : public Node {
 public:
  static constexpr float kEndless = ParticleRecipe::kEndless;
  static constexpr int kMostParticles = 1000;

  // Null when the file or its picture is bad.
  static ParticleSystem* create(const std::string& path);
  static ParticleSystem* create(ParticleRecipe recipe);

  // The file that it was made from.
  const std::string& getPath() const { return path_; }
  // Seconds of emission, or kEndless.
  float getDuration() const { return recipe_.duration; }
  void setDuration(float seconds) { recipe_.duration = seconds; }
  // Has it leave its parent once the emission is over and the last particle has died.
  void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }
  int getParticleCount() const { return static_cast<int>(particles_.size()); }

  void onEnter() override;
  void update(float seconds) override;

 protected:
  void draw(Renderer& renderer, const Transform& toTarget) override;

 private:
  struct Particle {
    Vec2 birthplace;  // the emitter's position at the time
    Vec2 offset, velocity;
    float age, life, size, rotation, spin, sway, swayRate, swayPhase;
    Color color;
  };

  bool isEmitting() const { return recipe_.duration < 0 || elapsed_ < recipe_.duration - kTimeSlack; }
  Particle bear() const;
  void move(float seconds);
  void emit(float seconds);

  ParticleRecipe recipe_;
  std::string path_;
  RefPtr<Texture> texture_;
  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float due_ = 0;  // particles that are owed, often a fraction of one
  bool removesWhenFinished_ = false;
};

}  // namespace engine
