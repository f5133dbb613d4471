#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/rig/SkeletonData.h"

namespace engine {

class Renderer;

// A place in a skeleton's drawing order, which shows one attachment or none. It belongs to its skeleton.
class Slot {
 public:
  Slot(const SkeletonData::Slot& data, const std::vector<PlacedBone>& bones)
      : name_(data.name), bone_(data.bone), bones_(&bones) {}

  const std::string& getName() const { return name_; }
  Attachment* getAttachment() const { return attachment_; }
  // The attachment must be one of the same skeleton.
  void setAttachment(Attachment* attachment) { attachment_ = attachment; }
  // For a picture whose rows run bottom-up.
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  // Top left, bottom left, top right and bottom right as they now stand in skeleton space: of the picture, or of the
  // upright box around a mesh. All zero without an attachment.
  std::array<Vec2, 4> getCorners() const;

  void draw(Renderer& renderer, const Transform& skeletonToTarget, Color color) const;

 private:
  Vec2 place(const Attachment::Point& point) const;

  std::string name_;
  int bone_;
  const std::vector<PlacedBone>* bones_;
  Attachment* attachment_ = nullptr;
  bool flippedY_ = false;
};

}  // namespace engine
