#include "engine/rig/Skin.h"

#include "engine/render/Renderer.h"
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

void Skin::draw(Renderer& renderer, const Transform& toTarget) {
  // A picture made for a close-up may also be worn by a small figure, where its fine lines would sparkle.
  constexpr float kMipmapsBelowScale = 0.5f;
  Texture* texture = getTexture();
  const bool isSmall = glm::length(Vec2(toTarget[0])) < kMipmapsBelowScale;
  if (texture && isSmall && !texture->usesMipmaps() && !renderer.isDropping()) texture->generateMipmaps();
  Sprite::draw(renderer, toTarget);
}

}  // namespace engine
