#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Base of everything that is shared by counting. Counts belong to the engine's thread.
class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  int holderCount() const { return holders_; }

 private:
  template <class T>
  friend class RefPtr;
  template <class T>
  friend class WeakPtr;

  void hold() const { ++holders_; }
  void letGo() const;
  std::shared_ptr<const bool> lifeSign() const;

  mutable int holders_ = 0;
  mutable std::shared_ptr<bool> alive_;
};

// Holds an object. It converts to and from a plain pointer, which is how objects are lent.
// A member RefPtr<T> needs T to be complete only where it is assigned.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : object_(object), counted_(object) { hold(); }
  RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { hold(); }
  RefPtr(RefPtr&& other) noexcept { swap(other); }
  template <class U>
  requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
  ~RefPtr() {
    if (counted_) counted_->letGo();
  }

  RefPtr& operator=(RefPtr other) noexcept {
    swap(other);
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  operator T*() const { return object_; }
  void reset() { *this = nullptr; }

 private:
  void hold() const {
    if (counted_) counted_->hold();
  }
  void swap(RefPtr& other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
  }

  T* object_ = nullptr;
  const Ref* counted_ = nullptr;
};

// Watches an object: reads as null from the moment the object starts to die.
template <class T>
class WeakPtr {
 public:
  WeakPtr() = default;
  WeakPtr(std::nullptr_t) {}
  WeakPtr(T* object) : object_(object), alive_(object ? object->Ref::lifeSign() : nullptr) {}
  template <class U>
  requires std::convertible_to<U*, T*> WeakPtr(const RefPtr<U>& held) : WeakPtr(held.get()) {}

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
  RefPtr<T> lock() const { return get(); }
  void reset() { *this = nullptr; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
  return RefPtr<T>(new T(std::forward<Args>(args)...));
}

// Holds an object until the current frame ends.
void keepForFrame(RefPtr<Ref> object);
// Hands over all that was given to keepForFrame. The director drops them at the end of each step.
std::vector<RefPtr<Ref>> takeFrameObjects();

// Lends an object for the rest of the frame; whoever wants it for longer holds it.
template <class T>
T* autorelease(const RefPtr<T>& object) {
  keepForFrame(object);
  return object;
}

// The body of a static `create`: constructs a T and runs `initialise` on it. Null when that answers false.
template <class T, class Initialise>
T* createWith(Initialise initialise) {
  const RefPtr<T> object = makeRef<T>();
  return initialise(*object) ? autorelease(object) : nullptr;
}

// createWith for the usual case that the second phase is `init(args...)`.
template <class T, class... Args>
T* createObject(Args&&... args) {
  return createWith<T>([&](T& object) { return object.init(std::forward<Args>(args)...); });
}

// Wraps a callback that may outlive `owner`: it holds the owner while it runs, and does nothing once the owner is gone.
template <class Callback>
auto whileAlive(const Ref* owner, Callback callback) {
  return [watched = WeakPtr<const Ref>(owner), callback = std::move(callback)](auto&&... args) {
    if (const RefPtr<const Ref> held = watched.lock()) callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
