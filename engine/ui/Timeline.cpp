/*
 * Plays clips on a layout's nodes, matched by name. The constructor records each node's rest pose,
 * play() starts a playhead, and advance() moves it and shows the pose for its time.
 */
#include "engine/ui/Timeline.h"

#include "engine/core/Log.h"

namespace engine {

Timeline::Timeline(Node& root, std::vector<Clip> clips, std::string layoutPath)
    : clips_(std::move(clips)), layoutPath_(std::move(layoutPath)) {
  root.findIf([this](Node& node) {
    const Pose rest{node.getPosition(), node.getRotation(), node.getScaleXY(), node.getOpacity() / 255.f};
    // When nodes share a name, the first one found is kept and the others are not animated.
    targets_.try_emplace(node.getName(), Target{&node, rest, rest.position});
    return false;
  });
}

void Timeline::play(const std::string& name, bool loop) {
  const Clip* clip = Clip::find(clips_, name);
  if (!clip) return logBadAsset(layoutPath_, "it has no animation " + name);
  if (playhead_) show(playhead_->clip(), playhead_->clip().seconds);
  playhead_.emplace(*clip, loop);
  show(*clip, 0);
}

void Timeline::advance(float seconds) {
  if (!playhead_) return;
  playhead_->advance(seconds);
  show(playhead_->clip(), playhead_->time());
  // Cleared only after the final pose has been shown.
  if (playhead_->hasEnded()) playhead_.reset();
}

void Timeline::show(const Clip& clip, float time) {
  for (const auto& [name, track] : clip.tracks)
    if (const auto target = targets_.find(name); target != targets_.end()) target->second.show(track, time);
}

void Timeline::Target::show(const Track& track, float time) {
  if (!node) return;
  const Pose pose = track.poseAt(time, rest);
  const Vec2 place(track.x ? pose.position.x : shown.x, track.y ? pose.position.y : shown.y);
  // If the timeline last gave x = 100, something else moved the node to 130 and the pose now says
  // 110, the node goes to 140. An axis without a track adds nothing.
  node->setPosition(node->getPosition() + (place - std::exchange(shown, place)));
  const Vec2 scale = node->getScaleXY();
  node->setScaleXY({track.scaleX ? pose.scale.x : scale.x, track.scaleY ? pose.scale.y : scale.y});
  if (track.rotation) node->setRotation(pose.rotation);
  if (track.opacity) node->setOpacity(mix(0, 255, pose.opacity));
}

}  // namespace engine
