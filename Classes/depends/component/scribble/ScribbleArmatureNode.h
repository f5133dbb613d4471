#pragma once

#include "Classes/depends/component/scribble/ScribbleTouchNode.h"
#include "engine/rig/Bone.h"

namespace game {

// A canvas that is a bone's display, so that the paint stays on the model while she moves.
// A display has no parent: for this node, the armature's space takes the place of the world.
class ScribbleArmatureNode : public ScribbleTouchNode {
 public:
  struct SkinData {
    Vec2 position{0, 0};
    Vec2 skew{0, 0};  // radians; y counts anticlockwise
    Vec2 scale{1, 1};
  };

  static ScribbleArmatureNode* create(Size size) { return createObject<ScribbleArmatureNode>(size); }
  bool init(Size size) override;

  virtual void setBone(Bone* bone);
  virtual Bone* getBone() const { return bone_; }
  // Where the canvas lies on its bone; at first, centred on it.
  virtual void setSkinData(const SkinData& data);
  virtual const SkinData& getSkinData() const { return skinData_; }

  // The armature's node-to-world transform. Give it again when the armature has moved.
  void setArmatureTransform(const Transform& transform) { worldToArmature_ = inverted(transform); }
  Vec2 positionInArmature(Vec2 world) const { return transformPoint(worldToArmature_, world); }

  // Puts the canvas where its bone now is, as an image display would be.
  void updateArmatureTransform();
  // The armature calls this whenever it has posed the bone.
  void setAdditionalTransform(const Transform&) override { updateArmatureTransform(); }
  // Goes back to the place that the bone last gave it or, while hidden, shrinks to nothing.
  void updateTransform();

  using ScribbleTouchNode::paint;
  void paint(Vec2 point) override;
  void paint(Vec2 from, Vec2 to) override;
  void paint(const std::vector<Vec2>& points) override;

 private:
  void place(const Transform& transform);

  Transform worldToArmature_{1};
  SkinData skinData_;
  WeakPtr<Bone> bone_;
  Transform skinTransform_{1};
  Transform placeInArmature_{1};
};

}  // namespace game
