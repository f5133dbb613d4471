#pragma once

namespace game {

// Gives the deriving class T one instance, built on first use and destroyed when the process exits.
template <class T>
class SingleTon {
 public:
  SingleTon(const SingleTon&) = delete;
  SingleTon& operator=(const SingleTon&) = delete;
  virtual ~SingleTon() = default;

  static T* getInstance() {
    static T instance;
    return &instance;
  }

 protected:
  SingleTon() = default;
};

}  // namespace game
