/*
 * Plays animations on a skeleton, one after another, and draws its slots. play(), queue() and
 * update() lead to start() or pose(); pose() mixes in the remaining glide and rewrites bones_,
 * which the slots read by pointer. The slots also point at attachments inside data_, so data_ must
 * be in its final place before they are made.
 */
#include "engine/rig/Skeleton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kGlideSeconds = 0.2f;

}  // namespace

Skeleton* Skeleton::create(const std::string& path, const std::string& atlasPath) {
  const auto atlasText = files().read(atlasPath);
  const auto atlas = atlasText ? Atlas::parse(*atlasText, atlasPath) : std::nullopt;
  const auto text = atlas ? files().read(path) : std::nullopt;
  auto data = text ? SkeletonData::parse(*text, path, *atlas) : std::nullopt;
  return data ? create(std::move(*data)) : nullptr;
}

Skeleton* Skeleton::create(SkeletonData data) {
  Skeleton* skeleton = createObject<Skeleton>();
  skeleton->assemble(std::move(data));
  return skeleton;
}

void Skeleton::assemble(SkeletonData data) {
  data_ = std::move(data);
  // Creates an empty skin when the file has no default one, and the slots then start without an
  // attachment.
  SkeletonSkin& skin = data_.skins["default"];
  for (const auto& slot : data_.slots)
    slots_.emplace_back(slot, bones_).setAttachment(skin.find(slot.name, slot.attachment));
  pose();
}

const Clip* Skeleton::findAnimation(const std::string& name) const {
  const Clip* clip = Clip::find(data_.rig.clips, name);
  if (!clip) logBadAsset(name, "the skeleton has no such animation");
  return clip;
}

void Skeleton::play(const std::string& animation, bool loop) {
  if (const Clip* clip = findAnimation(animation)) {
    waiting_.clear();
    start({*clip, loop});
  }
}

void Skeleton::queue(const std::string& animation, bool loop) {
  if (!playhead_ || playhead_->hasEnded()) return play(animation, loop);
  if (const Clip* clip = findAnimation(animation)) {
    // With a single jump and a looped walk waiting, queueing a run leaves the jump and then the
    // run.
    std::erase_if(waiting_, [](const Playhead& waiting) { return waiting.loops(); });
    waiting_.emplace_back(*clip, loop);
  }
}

void Skeleton::start(Playhead playhead) {
  // poses_ may itself be halfway through a glide, so a new one sets out from what is shown now.
  glideFrom_ = poses_;
  // A first animation, or the same one again, starts at once without a glide.
  glideLeft_ = playhead_ && &playhead_->clip() != &playhead.clip() ? kGlideSeconds : 0;
  playhead_ = playhead;
  pose();
}

Slot* Skeleton::findSlot(const std::string& name) {
  const auto found = std::ranges::find(slots_, name, &Slot::getName);
  return found == slots_.end() ? nullptr : &*found;
}

SkeletonSkin* Skeleton::findSkin(const std::string& name) {
  const auto found = data_.skins.find(name);
  return found == data_.skins.end() ? nullptr : &found->second;
}

void Skeleton::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void Skeleton::update(float seconds) {
  if (!playhead_) return;
  glideLeft_ = std::max(0.f, glideLeft_ - seconds);
  if (playhead_->advance(seconds) == Playhead::Step::Moved || waiting_.empty()) return pose();
  start(waiting_.front());
  waiting_.erase(waiting_.begin());
}

void Skeleton::pose() {
  poses_ = data_.rig.posesAt(playhead_);
  // The share of the old pose falls from 0.2 / 0.2 = 1 to 0; with 0.05 seconds left it is 0.25
  // before easing.
  if (glideLeft_ > 0)
    for (size_t i = 0; i < poses_.size(); ++i)
      poses_[i] = mix(poses_[i], glideFrom_[i], eased(Ease::InOut, glideLeft_ / kGlideSeconds));
  bones_ = placeBones(data_.rig, poses_);
}

void Skeleton::draw(Renderer& renderer, const Transform& toTarget) {
  if (renderer.isDropping()) return;
  for (const Slot& slot : slots_) slot.draw(renderer, toTarget, getColor());
}

}  // namespace engine
