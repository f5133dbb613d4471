#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Clip.h"
#include "engine/scene/Node.h"

namespace engine {

// The named animations of a layout, one at a time. It moves a node by differences, so that the node may be fitted to
// the screen or moved by an action meanwhile, and it leaves alone whatever the playing animation does not name.
class Timeline : public Ref {
 public:
  // The nodes under `root` are taken to be at rest now.
  Timeline(Node& root, std::vector<Clip> clips, std::string layoutPath);

  // Shows the first frame at once. An animation that is cut short jumps to its end, so nothing is left halfway.
  void play(const std::string& name, bool loop = false);
  bool isPlaying() const { return playhead_.has_value(); }
  // The name of the animation that is playing, else empty.
  std::string getAnimation() const { return playhead_ ? playhead_->clip().name : ""; }

 private:
  friend class Layout;

  struct Target {
    WeakPtr<Node> node;
    Pose rest;
    Vec2 shown;  // the position that the timeline last gave it

    void show(const Track& track, float time);
  };

  void advance(float seconds);
  void show(const Clip& clip, float time);

  std::vector<Clip> clips_;
  std::string layoutPath_;
  std::map<std::string, Target> targets_;
  std::optional<Playhead> playhead_;
};

}  // namespace engine
