#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Geometry.h"

namespace engine {

class Field;

// How a node, bone or picture stands.
struct Pose {
  Vec2 position{0, 0};
  float rotation = 0;
  Vec2 scale{1, 1};
  float opacity = 1;

  static Pose read(const Field& owner);
  Transform transform() const { return placement(position, rotation, scale); }
};

Pose mix(const Pose& from, const Pose& to, float t);

// One number over time.
class Curve {
 public:
  // The channel `name` of a track; without keys when the track lacks it.
  static Curve read(const Field& track, const char* name);
  // Nothing when there are no keys.
  std::optional<float> at(float time) const;
  explicit operator bool() const { return !keys_.empty(); }

 private:
  struct Key {
    float time, value;
    Ease ease;
  };

  std::vector<Key> keys_;
};

// How one node or bone moves.
struct Track {
  Curve x, y, rotation, scaleX, scaleY, opacity;

  Pose poseAt(float time, const Pose& rest) const;
};

// A named animation of a layout, an armature or a skeleton.
struct Clip {
  std::string name;
  float seconds = 0;
  bool loops = false;
  std::map<std::string, Track> tracks;

  static std::vector<Clip> readAll(const Field& owner);
  static const Clip* find(const std::vector<Clip>& clips, const std::string& name);
};

// A place in a clip, which must outlive it.
class Playhead {
 public:
  enum class Step { Moved, Looped, Ended };

  Playhead(const Clip& clip, bool loops) : clip_(&clip), loops_(loops) {}

  Step advance(float seconds);
  const Clip& clip() const { return *clip_; }
  float time() const { return time_; }
  bool loops() const { return loops_; }
  bool hasEnded() const { return ended_; }

 private:
  const Clip* clip_;
  bool loops_;
  float time_ = 0;
  bool ended_ = false;
};

}  // namespace engine
