/*
 * Queues touches and keys as they are posted and hands them to listeners when deliver runs. The
 * first finger is offered to listeners one by one, and those that accept become claims that follow
 * it to its end; fingers that were not swallowed also go to group listeners, whose moves are
 * gathered and reported together. Handlers may post input, cancel touches or drop listeners while
 * they run. For that reason state is changed before handlers are called, and loops that call them
 * run over copies or over containers already taken out of the members.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Lasting.h"

namespace engine {
namespace {

// Calls a copy, since a handler may replace itself.
template <class Argument>
void notify(std::function<void(const Argument&)> handler, const Argument& argument) {
  if (handler) handler(argument);
}

}  // namespace

InputDispatcher& input() { return lasting<InputDispatcher>(); }

void InputDispatcher::postTouch(TouchPhase phase, int finger, Vec2 location) {
  // A mouse reports far more often than a touch screen, and rubbing counts moves: only a frame's last move is kept.
  for (Posted& earlier : postedTouches_ | std::views::reverse) {
    if (earlier.finger != finger) continue;
    // Only an unbroken run of moves by one finger is merged. For Moved, Ended, Began, Moved the
    // last move stays separate, or the new touch would alter the old one.
    if (earlier.phase != TouchPhase::Moved || phase != TouchPhase::Moved) break;
    earlier.location = location;
    return;
  }
  postedTouches_.push_back({phase, finger, location});
}

void InputDispatcher::postKey(Key key, bool pressed) { postedKeys_.push_back({key, pressed}); }

// The dispatcher keeps just a weak reference, so the caller's handle is what keeps the listener
// alive.
RefPtr<TouchListener> InputDispatcher::listenToTouches(int priority) {
  // Sweeping only when the list would have to grow keeps adding cheap.
  if (listeners_.size() == listeners_.capacity()) std::erase(listeners_, nullptr);
  auto listener = makeRef<TouchListener>();
  // Ranks compare element by element and the greater goes first, hence the minus: priority -5
  // gives {0, 5} and comes before priority 3 with {0, -3}.
  listener->rank_ = [priority] { return TouchListener::Rank{0, -priority}; };
  listeners_.push_back(listener);
  return listener;
}

// Each rank is computed once per call, and the stable sort leaves equal ranks in the order of
// registration. The strong references returned keep listeners alive while handlers run.
std::vector<RefPtr<TouchListener>> InputDispatcher::listenersInOrder() {
  std::vector<std::pair<TouchListener::Rank, TouchListener*>> ranked;
  for (TouchListener* listener : listeners_)
    if (listener && listener->isListening()) ranked.emplace_back(listener->rank_(), listener);
  std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<RefPtr<TouchListener>> ordered;
  for (const auto& [rank, listener] : ranked) ordered.push_back(listener);
  return ordered;
}

void InputDispatcher::deliver(const std::function<bool()>& acceptsNew) {
  // Taking the queue out first means that a touch posted by a handler waits for the next delivery
  // and cannot disturb this loop.
  for (const auto& [phase, finger, location] : std::exchange(postedTouches_, {})) {
    // Group listeners must hear of pending moves before a finger is added or lifted, or the events
    // would reach them out of order.
    if (phase != TouchPhase::Moved) reportMovedFingers();
    if (phase == TouchPhase::Began && acceptsNew()) begin(finger, location);
    if (phase == TouchPhase::Moved) move(finger, location);
    if (phase == TouchPhase::Ended) finish(finger, location);
    if (phase == TouchPhase::Cancelled) finish(finger, std::nullopt);
    cancelStrayClaims();
  }
  reportMovedFingers();
  for (const KeyEvent& event : std::exchange(postedKeys_, {}))
    if (acceptsNew()) reportKey(event);
}

Subscription InputDispatcher::captureKeys(std::function<void(KeyEvent)> listener) {
  const auto captor = std::make_shared<Signal<KeyEvent>::Listener>(std::move(listener));
  keyCaptors_.push_back(captor);
  return Subscription(captor);
}

void InputDispatcher::reportKey(KeyEvent event) {
  // Captors are weak, so ending a subscription shows up here as an expired entry. After the sweep
  // the last one is the newest still alive, and with none left the ordinary listeners get the key.
  std::erase_if(keyCaptors_, [](const auto& captor) { return captor.expired(); });
  if (keyCaptors_.empty()) return keys_.emit(event);
  (*keyCaptors_.back().lock())(event);
}

void InputDispatcher::begin(int finger, Vec2 location) {
  finish(finger, std::nullopt);  // in case its release was lost
  const Touch touch{finger, location, location, location};
  const auto listeners = listenersInOrder();
  fingers_[finger].touch = touch;
  // Only a beginning touch can become the first finger. When the first lifts while a second is
  // down, the second is not promoted; the next finger to land is.
  if (!firstFinger_) {
    firstFinger_ = finger;
    if (offerOneByOne(touch, listeners)) return;
  }
  for (const auto& listener : listeners) {
    // An earlier handler in this loop may have cancelled the touch. Without the contains check,
    // the next line would bring the finger back as an empty entry.
    if (!listener->isListening() || !listener->hearsAllFingers() || !fingers_.contains(finger)) continue;
    // Recorded before the handler runs, so that a cancellation from inside it also reaches this
    // listener.
    fingers_[finger].groupListeners.push_back(listener);
    notify(listener->onFingersBegan, {touch});
  }
}

// Answers whether the touch was swallowed. A claim that does not swallow lets the offer go on, so
// one touch can have several claims.
bool InputDispatcher::offerOneByOne(const Touch& touch, const std::vector<RefPtr<TouchListener>>& listeners) {
  for (const auto& listener : listeners) {
    const auto offer = listener->onBegan;
    if (!offer || !listener->isListening() || !offer(touch)) continue;
    claims_.push_back(listener);
    if (listener->swallows) return true;
  }
  return false;
}

void InputDispatcher::move(int finger, Vec2 location) {
  const auto found = fingers_.find(finger);
  // Moves of fingers that are not down end here, such as a mouse moving with no button held or a
  // finger whose touch was cancelled.
  if (found == fingers_.end() || found->second.touch.location == location) return;
  Finger& moving = found->second;
  moving.touch.previous = std::exchange(moving.touch.location, location);
  moving.moved = true;
  if (finger != firstFinger_) return;
  // Copied because a handler may cancel the touch, which erases the entry that `moving` refers to.
  const Touch touch = moving.touch;
  for (const auto& claim : std::vector(claims_))
    if (const auto listener = claim.lock(); listener && listener->isPresent() && firstFinger_)
      notify(listener->onMoved, touch);
}

void InputDispatcher::reportMovedFingers() {
  // Gathers everything before calling anyone, since handlers may change fingers_. Two fingers
  // moving over the same listener give one call with two touches.
  std::vector<std::pair<RefPtr<TouchListener>, TouchListener::Fingers>> groups;
  for (auto& [id, finger] : fingers_) {
    if (!std::exchange(finger.moved, false)) continue;
    for (TouchListener* listener : finger.groupListeners) {
      auto group = std::ranges::find_if(groups, [&](const auto& known) { return known.first == listener; });
      if (group == groups.end()) group = groups.insert(group, {listener, {}});
      group->second.push_back(finger.touch);
    }
  }
  for (const auto& [listener, touches] : groups)
    if (listener && listener->isPresent()) notify(listener->onFingersMoved, touches);
}

void InputDispatcher::finish(int finger, std::optional<Vec2> releasedAt) {
  // Removing the entry first makes a nested cancelTouches skip this finger, so its end is told
  // once.
  const auto lifted = fingers_.extract(finger);
  if (!lifted) return;
  Touch touch = lifted.mapped().touch;
  // A cancelled touch stays where it last was, so its delta is zero.
  touch.previous = std::exchange(touch.location, releasedAt.value_or(touch.location));
  // A release counts as an end only for a listener on the stage; one that is off it hears a
  // cancellation instead, and one marked removed hears nothing.
  const auto ends = [&](const TouchListener& listener) { return releasedAt && listener.onStage_; };

  if (finger == firstFinger_) {
    firstFinger_.reset();
    for (const auto& claim : std::exchange(claims_, {}))
      if (const auto listener = claim.lock(); listener && !listener->removed_)
        notify(ends(*listener) ? listener->onEnded : listener->onCancelled, touch);
  }
  for (const auto& watched : lifted.mapped().groupListeners)
    if (const auto listener = watched.lock(); listener && !listener->removed_)
      notify(ends(*listener) ? listener->onFingersEnded : listener->onFingersCancelled, {touch});
}

void InputDispatcher::cancelTouches() {
  postedTouches_.clear();
  while (!fingers_.empty()) finish(fingers_.begin()->first, std::nullopt);
}

void InputDispatcher::cancelStrayClaims() {
  if (!firstFinger_) return;
  const Touch touch = fingers_[*firstFinger_].touch;
  std::vector<RefPtr<TouchListener>> strays;
  // Claims are taken out before any handler is told, so a handler that ends the touch cannot reach
  // a stray claim a second time.
  std::erase_if(claims_, [&](TouchListener* listener) {
    if (listener && listener->isPresent()) return false;
    strays.push_back(listener);
    return true;
  });
  for (const auto& listener : strays)
    if (listener && !listener->removed_) notify(listener->onCancelled, touch);
}

}  // namespace engine
