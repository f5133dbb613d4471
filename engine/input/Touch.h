#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

// One finger, in world coordinates.
struct Touch {
  int id = 0;
  Vec2 location{0, 0};
  Vec2 previous{0, 0};
  Vec2 start{0, 0};

  Vec2 delta() const { return location - previous; }
};

// Hears touches for as long as someone holds it: a node (Node::addTouchListener) or whoever asked the dispatcher for
// it. Nothing tests visibility or bounds on its behalf.
class TouchListener : public Ref {
 public:
  // One by one: the first finger only, at most one move a frame. Answering true to onBegan claims the touch, and only
  // a claimed touch is followed. Each claim ends in exactly one onEnded or onCancelled.
  std::function<bool(const Touch&)> onBegan;
  std::function<void(const Touch&)> onMoved, onEnded, onCancelled;
  // Whether a touch claimed here is hidden from the listeners behind.
  bool swallows = false;

  // All at once: every finger that nobody swallowed, in groups of those that changed.
  using Fingers = std::vector<Touch>;
  std::function<void(const Fingers&)> onFingersBegan, onFingersMoved, onFingersEnded, onFingersCancelled;

  // A disabled listener is offered no new touch; one that it has claimed runs to its end.
  bool enabled = true;

 private:
  friend class InputDispatcher;
  friend class Node;

  bool isPresent() const { return onStage_ && !removed_; }
  bool isListening() const { return enabled && isPresent(); }
  bool hearsAllFingers() const { return onFingersBegan || onFingersMoved || onFingersEnded; }

  using Rank = std::vector<int64_t>;  // the greater is asked first
  std::function<Rank()> rank_;
  bool onStage_ = true;
  bool removed_ = false;
};

}  // namespace engine
