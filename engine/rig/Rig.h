#pragma once

#include <string>
#include <vector>

#include "engine/data/Clip.h"

namespace engine {

struct BoneData {
  static constexpr int kNoParent = -1;

  std::string name;
  int parent = kNoParent;  // always an earlier bone, so there are no cycles
  Pose setup;              // in the rig's space, not the parent's
};

// The bones and clips of an armature or a skeleton.
struct Rig {
  std::vector<BoneData> bones;
  std::vector<Clip> clips;

  static Rig read(const Field& root);
  // The index of the bone that a field names.
  int boneNamedBy(const Field& field, const std::string& name) const;
  // Every bone's own pose at the playhead, or as set up when there is none.
  std::vector<Pose> posesAt(const std::optional<Playhead>& playhead) const;
};

// A bone once its parents have carried it along.
struct PlacedBone {
  Transform toRig{1};
  // Takes a point from where it lies in the set-up pose to where this bone has moved it.
  Transform carry{1};
  float opacity = 1;
};

std::vector<PlacedBone> placeBones(const Rig& rig, const std::vector<Pose>& poses);

}  // namespace engine
