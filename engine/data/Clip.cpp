/*
 * Reads keyframe clips from asset fields and samples them over time. A clip maps names to tracks,
 * and a track is six curves, any of which may be empty. Playhead keeps a time in a clip, and
 * Track::poseAt turns a time into a pose by laying the curves over a rest pose. Sampling uses a
 * binary search, so it depends on Curve::read having kept the keys in order of time.
 */
#include "engine/data/Clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Timers.h"
#include "engine/data/Field.h"

namespace engine {
namespace {

Ease readEase(const Field& name) {
  const auto ease = easeNamed(name.text());
  if (!ease) name.reject("has an unknown ease");
  // Reading an empty optional is undefined, so this relies on reject not returning.
  return *ease;
}

Clip readClip(const Field& field) {
  Clip clip{field["name"].text(), field["seconds"].number(), field.flag("loop", false), {}};
  if (clip.seconds < 0) field["seconds"].reject("is negative");
  for (const Field& track : field["tracks"].members()) {
    const auto curve = [&](const char* name) { return Curve::read(track, name); };
    clip.tracks[track.key()] = {curve("x"),       curve("y"),       curve("rotation"),
                                curve("scale_x"), curve("scale_y"), curve("opacity")};
  }
  return clip;
}

}  // namespace

Pose Pose::read(const Field& owner) {
  return {owner.pair("at", {0, 0}), owner.number("rotation", 0), owner.pair("scale", {1, 1}),
          owner.number("opacity", 1)};
}

// Rotation is mixed as a plain number, not the short way round: halfway from 350 to 10 is 180.
Pose mix(const Pose& from, const Pose& to, float t) {
  return {glm::mix(from.position, to.position, t), std::lerp(from.rotation, to.rotation, t),
          glm::mix(from.scale, to.scale, t), std::lerp(from.opacity, to.opacity, t)};
}

Curve Curve::read(const Field& track, const char* name) {
  Curve curve;
  for (const Field& key : track.list(name)) {
    const auto& parts = key.items(2);
    // Equal times are let through and make a jump: from that time on, the later of the two keys
    // counts.
    if (curve && parts[0].number() < curve.keys_.back().time) key.reject("has keys out of order");
    // The ease belongs to the stretch that leads up to its key, not the one that follows it.
    curve.keys_.push_back({parts[0].number(), parts[1].number(), parts.size() > 2 ? readEase(parts[2]) : Ease::InOut});
  }
  return curve;
}

// Before the first key and after the last, the nearest key's value holds. Between two, `next` is
// strictly later than `time` and `last` is not, so the division is never by zero. With linear keys
// 10 at 0 s and 20 at 2 s, a time of 0.5 gives progress 0.25 and the value 12.5.
std::optional<float> Curve::at(float time) const {
  if (keys_.empty()) return std::nullopt;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys_.end()) return last.value;
  return std::lerp(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

// Position and rotation are added to the rest pose and scale multiplies it, so an empty curve
// counts as 0 or 1 and changes nothing. Opacity replaces the rest value instead.
Pose Track::poseAt(float time, const Pose& rest) const {
  return {rest.position + Vec2(x.at(time).value_or(0), y.at(time).value_or(0)),
          rest.rotation + rotation.at(time).value_or(0),
          rest.scale * Vec2(scaleX.at(time).value_or(1), scaleY.at(time).value_or(1)),
          opacity.at(time).value_or(rest.opacity)};
}

std::vector<Clip> Clip::readAll(const Field& owner) {
  std::vector<Clip> clips;
  for (const Field& clip : owner.list("clips")) clips.push_back(readClip(clip));
  return clips;
}

// The first clip of that name wins. The pointer leads into `clips` and holds as long as that
// vector is not changed.
const Clip* Clip::find(const std::vector<Clip>& clips, const std::string& name) {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

Playhead::Step Playhead::advance(float seconds) {
  time_ += seconds;
  if (time_ < clip_->seconds - kTimeSlack) return Step::Moved;
  if (loops_) {
    // The excess carries into the next round: a 1 s clip at 0.95 that advances by 0.1 goes on from
    // 0.05. The clamp raises the slightly negative time of an end reached within the slack to 0,
    // and holds a step longer than a whole round at the clip's end.
    time_ = std::clamp(time_ - clip_->seconds, 0.f, clip_->seconds);
    return Step::Looped;
  }
  time_ = clip_->seconds;
  ended_ = true;
  return Step::Ended;
}

}  // namespace engine
