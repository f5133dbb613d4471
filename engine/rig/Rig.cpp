/*
 * Reads bones and clips, and works out where the bones lie at a given time. posesAt() gives each
 * bone its own pose in the rig's space, as if its parent stood still; placeBones() then adds the
 * parents' movement. Both keep the order of the bones, so one index serves throughout.
 */
#include "engine/rig/Rig.h"

#include <algorithm>

#include "engine/data/Field.h"

namespace engine {

Rig Rig::read(const Field& root) {
  constexpr size_t kMostBones = 1000;
  const Field& bones = root["bones"];
  if (bones.items().size() > kMostBones) bones.reject("is too long");

  Rig rig;
  for (const Field& bone : bones.items()) {
    const Field* parent = bone.find("parent");
    // Looks among the bones read so far, which rejects a parent that comes later and lets
    // placeBones() work in one pass.
    rig.bones.push_back({bone["name"].text(), parent ? rig.boneNamedBy(*parent, parent->text()) : BoneData::kNoParent,
                         Pose::read(bone)});
  }
  rig.clips = Clip::readAll(root);
  return rig;
}

int Rig::boneNamedBy(const Field& field, const std::string& name) const {
  const auto found = std::ranges::find(bones, name, &BoneData::name);
  if (found == bones.end()) field.reject("names the unknown bone \"" + name + '"');
  return static_cast<int>(found - bones.begin());
}

std::vector<Pose> Rig::posesAt(const std::optional<Playhead>& playhead) const {
  std::vector<Pose> poses;
  poses.reserve(bones.size());
  for (const BoneData& bone : bones) {
    Pose& pose = poses.emplace_back(bone.setup);
    if (!playhead) continue;
    const auto& tracks = playhead->clip().tracks;
    if (const auto track = tracks.find(bone.name); track != tracks.end())
      pose = track->second.poseAt(playhead->time(), bone.setup);
  }
  return poses;
}

std::vector<PlacedBone> placeBones(const Rig& rig, const std::vector<Pose>& poses) {
  std::vector<PlacedBone> placed;
  placed.reserve(poses.size());
  for (size_t i = 0; i < poses.size(); ++i) {
    const BoneData& bone = rig.bones[i];
    Transform toRig = poses[i].transform();
    if (bone.parent != BoneData::kNoParent) toRig = placed[bone.parent].carry * toRig;
    // carry undoes the set-up pose and applies the present one: a bone moved from (10, 0) to (10,
    // 5) carries by (0, 5), and its child at (20, 0) lands on (20, 5). Opacity is not handed down.
    placed.push_back({toRig, toRig * inverted(bone.setup.transform()), poses[i].opacity});
  }
  return placed;
}

}  // namespace engine
