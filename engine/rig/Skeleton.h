#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/rig/Slot.h"
#include "engine/scene/Node.h"

namespace engine {

// An animated figure drawn from one atlas. It has no size, and is placed by the origin of its own space.
class Skeleton : public Node {
 public:
  // Null when either file or the atlas's picture is bad.
  static Skeleton* create(const std::string& path, const std::string& atlasPath);
  static Skeleton* create(SkeletonData data);

  // Starts an animation now, and forgets those that were waiting. One animation glides into the next.
  void play(const std::string& animation, bool loop);
  // Starts an animation when those before it have ended, a looped one with its current round. A looped animation
  // that is still waiting gives way to this one, so that quick changes of mind do not pile up.
  void queue(const std::string& animation, bool loop);
  // The name of the animation that was started last, else empty.
  std::string getAnimation() const { return playhead_ ? playhead_->clip().name : ""; }

  Slot* findSlot(const std::string& name);
  SkeletonSkin* findSkin(const std::string& name);

  void onEnter() override;
  void update(float seconds) override;

 protected:
  void draw(Renderer& renderer, const Transform& toTarget) override;

 private:
  void assemble(SkeletonData data);
  const Clip* findAnimation(const std::string& name) const;
  void start(Playhead playhead);
  void pose();

  SkeletonData data_;
  std::vector<Slot> slots_;
  std::optional<Playhead> playhead_;
  std::vector<Playhead> waiting_;
  std::vector<Pose> poses_, glideFrom_;
  float glideLeft_ = 0;
  std::vector<PlacedBone> bones_;
};

}  // namespace engine
