#pragma once

#include <string>
#include <vector>

#include "engine/rig/ArmatureLibrary.h"
#include "engine/rig/Skin.h"

namespace engine {

class Armature;

// A bone of an armature. It holds numbered displays and shows one of them, or none.
//
// Displays have no parent and never enter the stage by themselves. A Skin is placed by bone x skin. Any other node is
// placed by own x bone: it is given the bone's transform as its additional one at each update of the armature.
// Nothing here changes a display's opacity or visibility.
class Bone : public Ref {
 public:
  static constexpr int kNoDisplay = -1;

  Bone(Armature& armature, const BoneData& data, const ArmatureData::Look& look);

  const std::string& getName() const { return data_.name; }
  // The bone as the file sets it up, in armature space.
  const Pose& getSetup() const { return data_.setup; }
  Armature* getArmature() const { return armature_; }
  Transform getNodeToArmatureTransform() const { return placed_.toRig; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // These add to whatever pose the bone has.
  Vec2 getPosition() const { return position_; }
  void setPosition(Vec2 position);
  float getScale() const { return scale_; }
  void setScale(float scale);

  // The display that is shown, or null; with a type, only if it is of that type.
  template <class T = Node>
  T* getDisplay() const {
    return shown_ == kNoDisplay ? nullptr : dynamic_cast<T*>(displays_[shown_].get());
  }
  int getDisplayIndex() const { return shown_; }
  // An index that has no display shows none.
  void showDisplay(int index);
  // Puts a node in place of the first display and shows it. A Skin takes over the place of the Skin it replaces.
  void setDisplay(Node* display);
  // Applies to the sprites among the displays.
  void setBlend(Blend blend);

 private:
  friend class Armature;

  void placeDisplay();
  void draw(Renderer& renderer, const Transform& armatureToTarget);

  WeakPtr<Armature> armature_;
  BoneData data_;
  PlacedBone placed_;
  std::vector<RefPtr<Node>> displays_;
  int shown_ = kNoDisplay;
  int tag_ = Node::kNoTag;
  Vec2 position_{0, 0};
  float scale_ = 1;
};

}  // namespace engine
