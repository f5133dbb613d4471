#pragma once

#include <functional>
#include <string>

#include "Classes/util/Prelude.h"
#include "engine/scene/Node.h"

// The small things that all touch widgets share.
namespace game {

enum class Swallow { No, Yes };

// Gives `widget` a touch listener that calls four of its methods.
template <class T>
TouchListener* bindTouches(T* widget, Swallow swallow, bool (T::*began)(const Touch&), void (T::*moved)(const Touch&),
                           void (T::*ended)(const Touch&), void (T::*cancelled)(const Touch&)) {
  TouchListener* listener = widget->addTouchListener();
  listener->swallows = swallow == Swallow::Yes;
  listener->onBegan = std::bind_front(began, widget);
  listener->onMoved = std::bind_front(moved, widget);
  listener->onEnded = std::bind_front(ended, widget);
  listener->onCancelled = std::bind_front(cancelled, widget);
  return listener;
}

// A world point in the space in which the node is placed. A callback may just have taken the node from its parent.
inline Vec2 inParentSpace(const Node& node, Vec2 world) {
  return node.getParent() ? node.getParent()->convertToNodeSpace(world) : world;
}

inline bool isInBoundingBox(const Node& node, const Touch& touch) {
  return node.getBoundingBox().contains(inParentSpace(node, touch.location));
}

// A free text by which an owner tells its widgets apart.
class UserData {
 public:
  const std::string& getData() const { return data_; }
  void setData(std::string data) { data_ = std::move(data); }

 private:
  std::string data_;
};

// The timer of a finger that stays down. It ends with its node.
class LongPress {
 public:
  static constexpr float kUsualSeconds = 0.4f;

  explicit LongPress(Node& node) : timers_(node.timers()) {}
  void start(std::function<void()> held, float seconds = kUsualSeconds) {
    timers_.once(kKey, seconds, std::move(held));
  }
  void stop() { timers_.cancel(kKey); }

 private:
  static constexpr const char* kKey = "long_touch";

  Timers& timers_;
};

}  // namespace game
