#pragma once

#include <map>
#include <optional>

#include "engine/core/Subscription.h"
#include "engine/input/Touch.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class Key { Back = 6 };

struct KeyEvent {
  Key key;
  bool pressed;
};

// All input enters here and is delivered at the start of the next step, so a run can be replayed.
// Touches are offered to nodes in reverse drawing order, then to fixed priorities from the lowest number up.
class InputDispatcher {
 public:
  void postTouch(TouchPhase phase, int finger, Vec2 location);
  void postKey(Key key, bool pressed);

  // A listener that belongs to no node; it hears touches until the handle lets it go.
  [[nodiscard]] RefPtr<TouchListener> listenToTouches(int priority);
  Subscription listenToKeys(std::function<void(KeyEvent)> listener) { return keys_.subscribe(std::move(listener)); }
  // While the subscription lives, keys go to this listener alone; of several, to the newest.
  Subscription captureKeys(std::function<void(KeyEvent)> listener);

  // Delivers what was posted. Keys and new touches are dropped whenever `acceptsNew` answers false.
  void deliver(const std::function<bool()>& acceptsNew);
  // Ends every touch in progress; those fingers count again once they have been lifted.
  void cancelTouches();
  // Cancels the claims of nodes that have left the stage.
  void cancelStrayClaims();

 private:
  struct Posted {
    TouchPhase phase;
    int finger;
    Vec2 location;
  };
  struct Finger {
    Touch touch;
    std::vector<WeakPtr<TouchListener>> groupListeners;
    bool moved = false;
  };

  std::vector<RefPtr<TouchListener>> listenersInOrder();
  void begin(int finger, Vec2 location);
  bool offerOneByOne(const Touch& touch, const std::vector<RefPtr<TouchListener>>& listeners);
  void move(int finger, Vec2 location);
  void finish(int finger, std::optional<Vec2> releasedAt);
  void reportMovedFingers();
  void reportKey(KeyEvent event);

  std::vector<Posted> postedTouches_;
  std::vector<KeyEvent> postedKeys_;
  Signal<KeyEvent> keys_;
  std::vector<std::weak_ptr<Signal<KeyEvent>::Listener>> keyCaptors_;
  std::vector<WeakPtr<TouchListener>> listeners_;
  std::map<int, Finger> fingers_;
  std::optional<int> firstFinger_;
  std::vector<WeakPtr<TouchListener>> claims_;
};

InputDispatcher& input();

}  // namespace engine
