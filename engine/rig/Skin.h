#pragma once

#include "engine/data/Clip.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Bone;

// A bone's image display. It has no parent, yet converts to and from world space through its armature, and is on its
// bone from the moment it is put there. Its own position, usually zero, shifts it in armature space.
class Skin : public Sprite {
 public:
  static Skin* create() { return createObject<Skin>(); }

  Transform getNodeToParentTransform() const override;
  Transform getNodeToWorldTransform() const override;

 protected:
  void draw(Renderer& renderer, const Transform& toTarget) override;

 private:
  friend class Bone;

  WeakPtr<Bone> bone_;
  Pose onBone_;
};

}  // namespace engine
