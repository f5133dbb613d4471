/*
 * Keeps a canvas on a bone by multiplying the bone's transform with the skin's, and splitting the
 * product into position, skew and scale. The result is remembered, so that updateTransform can
 * restore it after the node was shifted or shrunk. World points are converted to armature space
 * before ScribbleNode paints, because this node's own transforms end there.
 */
#include "Classes/depends/component/scribble/ScribbleArmatureNode.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr char kNoBone[] = "bone can not be null";

}  // namespace

bool ScribbleArmatureNode::init(Size size) {
  if (!ScribbleTouchNode::init(size)) return false;
  touchListener_->swallows = false;
  return true;
}

void ScribbleArmatureNode::setBone(Bone* bone) {
  verify(bone != nullptr, kNoBone);
  bone_ = bone;
}

void ScribbleArmatureNode::setSkinData(const SkinData& data) {
  skinData_ = data;
  setScaleXY(data.scale);
  // The node turns clockwise for positive angles on both axes, the skin's y the other way, hence
  // the sign.
  setRotationSkew(glm::degrees(data.skew * Vec2(1, -1)));
  setPosition(data.position);
  // The node's own fields serve as a calculator here: the matrix is read off them, and then place
  // overwrites them. Without a bone the skin is still stored, and counts from the next update that
  // has one.
  skinTransform_ = getNodeToParentTransform();
  updateArmatureTransform();
}

void ScribbleArmatureNode::updateArmatureTransform() {
  if (!verify(bone_ != nullptr, kNoBone)) return;
  placeInArmature_ = bone_->getNodeToArmatureTransform() * skinTransform_;
  place(placeInArmature_);
}

void ScribbleArmatureNode::updateTransform() {
  if (isVisible()) {
    place(placeInArmature_);
  } else {
    // The true scale is not lost, as place works it out again from placeInArmature_.
    setScale(0);
  }
}

// The transform is kept as position, rotation and scale, not as a matrix, so that a caller can shift the canvas and
// draw it alone like any other node.
void ScribbleArmatureNode::place(const Transform& transform) {
  const Vec2 across(transform[0]), up(transform[1]);
  setPosition(Vec2(transform[2]));
  // A quarter turn anticlockwise has across (0, 1) and up (-1, 0), which gives -90 for both
  // angles. Lengths are not negative, so a mirrored bone shows as angles half a turn apart.
  setRotationSkew(glm::degrees(Vec2(std::atan2(up.x, up.y), std::atan2(-across.y, across.x))));
  setScaleXY({glm::length(across), glm::length(up)});
}

void ScribbleArmatureNode::paint(Vec2 point) { ScribbleNode::paint(positionInArmature(point)); }

void ScribbleArmatureNode::paint(Vec2 from, Vec2 to) {
  ScribbleNode::paint(positionInArmature(from), positionInArmature(to));
}

void ScribbleArmatureNode::paint(const std::vector<Vec2>& points) {
  std::vector<Vec2> inArmature = points;
  for (Vec2& point : inArmature) point = positionInArmature(point);
  ScribbleNode::paint(inArmature);
}

}  // namespace game
