#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Keeps a listener registered for as long as it lives.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<void> listener) : listener_(std::move(listener)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

  void reset() { listener_.reset(); }
  explicit operator bool() const { return listener_ != nullptr; }

 private:
  std::shared_ptr<void> listener_;
};

// Calls its listeners, oldest first. One that is added during a call waits for the next; one that is removed is
// skipped.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Subscription subscribe(Listener listener) {
    std::erase_if(listeners_, [](const auto& watched) { return watched.expired(); });
    auto held = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(held);
    return Subscription(std::move(held));
  }

  void emit(Args... args) const {
    for (const auto& watched : std::vector(listeners_))
      if (const auto listener = watched.lock()) (*listener)(args...);
  }

 private:
  std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace engine
