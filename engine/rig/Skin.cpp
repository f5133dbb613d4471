#include "engine/rig/Skin.h"

#include "engine/rig/Armature.h"

namespace engine {

Transform Skin::getNodeToParentTransform() const {
  if (!bone_) return Sprite::getNodeToParentTransform();
  return translation(getPosition()) * bone_->getNodeToArmatureTransform() * onBone_.transform() *
         placement({0, 0}, getRotationSkew(), getScaleXY()) * translation(-getAnchorInPoints());
}

Transform Skin::getNodeToWorldTransform() const {
  const Armature* armature = bone_ ? bone_->getArmature() : nullptr;
  if (!armature) return Sprite::getNodeToWorldTransform();
  return armature->getNodeToWorldTransform() * getNodeToParentTransform();
}

}  // namespace engine
