/*
 * Holds a bone's displays and applies the bone's pose to the one that is shown. The armature
 * writes placed_, and a change of position or scale has it pose the whole figure anew, because
 * child bones move along. Skins then fetch the transform from the bone themselves, while other
 * nodes get it through placeDisplay().
 */
#include "engine/rig/Bone.h"

#include "engine/render/Renderer.h"
#include "engine/rig/Armature.h"

namespace engine {

Bone::Bone(Armature& armature, const BoneData& data, const ArmatureData::Look& look)
    : armature_(&armature), data_(data) {
  for (const auto& display : look.displays) {
    const auto skin = makeRef<Skin>();
    skin->setPicture(display.picture);
    skin->setOpacity(mix(0, 255, display.onBone.opacity));
    skin->bone_ = this;
    skin->onBone_ = display.onBone;
    displays_.push_back(skin);
  }
  showDisplay(0);
}

void Bone::setPosition(Vec2 position) {
  position_ = position;
  if (armature_) armature_->poseBones();
}

void Bone::setScale(float scale) {
  scale_ = scale;
  if (armature_) armature_->poseBones();
}

void Bone::showDisplay(int index) { shown_ = index >= 0 && index < std::ssize(displays_) ? index : kNoDisplay; }

void Bone::setDisplay(Node* display) {
  if (!display) return;
  // Makes an empty first place, which front() needs.
  if (displays_.empty()) displays_.emplace_back();
  RefPtr<Node>& first = displays_.front();
  if (auto* skin = dynamic_cast<Skin*>(display)) {
    skin->bone_ = this;
    if (const auto* replaced = dynamic_cast<Skin*>(first.get())) skin->onBone_ = replaced->onBone_;
  }
  if (first) keepForFrame(first);  // like a removed child, it may still be in someone's hands
  first = display;
  showDisplay(0);
}

void Bone::setBlend(Blend blend) {
  for (Node* display : displays_)
    if (auto* sprite = dynamic_cast<Sprite*>(display)) sprite->setBlend(blend);
}

void Bone::placeDisplay() {
  Node* display = getDisplay();
  // A skin's own transform already contains the bone's, which would otherwise count twice.
  if (!display || getDisplay<Skin>()) return;
  // The bone turns the display about its anchor, not about its corner.
  const Vec2 anchor = display->getAnchorInPoints();
  // Read from the right: the anchor goes to zero, the bone acts, and the anchor goes back, so an
  // anchor of (10, 10) stays put under a pure turn.
  display->setAdditionalTransform(translation(anchor) * placed_.toRig * translation(-anchor));
}

void Bone::draw(Renderer& renderer, const Transform& armatureToTarget) {
  const RefPtr<Node> display = getDisplay();
  const uint8_t opacity = mix(0, 255, placed_.opacity);
  if (display && opacity > 0)
    renderer.withTint(kWhite.withAlpha(opacity), [&] { display->visit(renderer, armatureToTarget); });
}

}  // namespace engine
