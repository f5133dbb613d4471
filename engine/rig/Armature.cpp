/*
 * Builds a figure from loaded armature data, then poses, places and draws its bones. init() keeps
 * the bones twice: bones_ follows the order of the file, so an index there fits the rig and its
 * poses, while drawOrder_ is sorted by z. update() advances the playhead, has the bones posed and
 * reports events; placeDisplays() comes last, so that what a callback plays or exchanges is placed
 * in the same frame.
 */
#include "engine/rig/Armature.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace engine {

Armature* Armature::create(const std::string& path, const std::string& name) {
  return armatures().load(path) ? create(name) : nullptr;
}

bool Armature::init(const std::string& name) {
  data_ = armatures().find(name);
  if (!data_) {
    logBadAsset(name, "no armature of that name is loaded");
    return false;
  }
  // A multimap keeps equal keys in the order they came, so bones of equal z are drawn in file
  // order: z values 1, 0, 1 draw the second bone, the first, then the third.
  std::multimap<float, Bone*> byDepth;
  for (size_t i = 0; i < data_->looks.size(); ++i) {
    bones_.push_back(makeRef<Bone>(*this, data_->rig.bones[i], data_->looks[i]));
    byDepth.emplace(data_->looks[i].z, bones_.back());
  }
  for (const auto& [z, bone] : byDepth) drawOrder_.push_back(bone);
  // Skins take their transform from the bone, so the bones must be posed before measure() reads
  // the boxes.
  poseBones();
  measure();
  return true;
}

void Armature::measure() {
  std::optional<Rect> box;
  for (const Bone* bone : bones_)
    if (const Node* display = bone->getDisplay())
      box = box ? box->united(display->getBoundingBox()) : display->getBoundingBox();
  if (!box || box->size.width <= 0 || box->size.height <= 0) return;
  setContentSize(box->size);
  // Puts the anchor where the origin lies in the box: a box origin of (-30, 0) and a size of 60 x
  // 100 give (0.5, 0).
  setAnchor(-box->origin / box->size.extent());
}

Bone* Armature::getBone(const std::string& name) const {
  const auto found = std::ranges::find_if(bones_, [&](const Bone* bone) { return bone->getName() == name; });
  return found == bones_.end() ? nullptr : found->get();
}

void Armature::play(const std::string& movement) { start(Clip::find(data_->rig.clips, movement), movement); }

void Armature::play(int index) {
  const auto& movements = data_->rig.clips;
  start(index >= 0 && index < std::ssize(movements) ? &movements[index] : nullptr, format("number %d", index));
}

void Armature::start(const Clip* movement, const std::string& wanted) {
  if (!movement) return logBadAsset(data_->name, "it has no movement " + wanted);
  playhead_.emplace(*movement, movement->loops);
  // The next update reports the start, so two calls of play() before it yield a single Start, for
  // the later movement.
  startIsDue_ = true;
  poseBones();
}

std::string Armature::getMovement() const { return playhead_ && !playhead_->hasEnded() ? playhead_->clip().name : ""; }

Transform Armature::getNodeToParentTransform() const {
  return Node::getNodeToParentTransform() * translation(getAnchorInPoints());
}

void Armature::onEnter() {
  Node::onEnter();
  scheduleUpdate();
  placeDisplays();  // the first frame may be drawn before the first update
}

void Armature::update(float seconds) {
  if (std::exchange(startIsDue_, false)) report(MovementEvent::Start);
  if (playhead_ && !playhead_->hasEnded()) {
    const auto step = playhead_->advance(seconds);
    poseBones();
    if (step == Playhead::Step::Looped) report(MovementEvent::LoopComplete);
    if (step == Playhead::Step::Ended) report(MovementEvent::Complete);
  }
  placeDisplays();
}

void Armature::report(MovementEvent event) {
  // Calls a copy, since the callback may replace onMovement_ while it runs.
  if (const auto callback = onMovement_) callback(this, event, playhead_->clip().name);
}

void Armature::poseBones() {
  auto poses = data_->rig.posesAt(playhead_);
  for (size_t i = 0; i < bones_.size(); ++i) {
    poses[i].position += bones_[i]->getPosition();
    poses[i].scale *= bones_[i]->getScale();
  }
  const auto placed = placeBones(data_->rig, poses);
  for (size_t i = 0; i < bones_.size(); ++i) bones_[i]->placed_ = placed[i];
}

void Armature::placeDisplays() {
  for (Bone* bone : bones_) bone->placeDisplay();
}

void Armature::draw(Renderer& renderer, const Transform& toTarget) {
  for (Bone* bone : drawOrder_) bone->draw(renderer, toTarget);
}

}  // namespace engine
