#pragma once

#include <utility>

namespace game {

// Gives the deriving class T one instance, built on first use. Unlike a SingleTon it is not destroyed at exit, so it
// may hold nodes, textures or host objects whose owners (the GL context, the JVM) are gone by then.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T* getInstance() {
    if (!m_pInstance) m_pInstance = new T;
    return m_pInstance;
  }

  // Ends the instance, if there is one; the next getInstance() builds a fresh one.
  static void destroy() { delete std::exchange(m_pInstance, nullptr); }

 protected:
  Service() = default;
  ~Service() = default;

 private:
  static inline T* m_pInstance = nullptr;
};

}  // namespace game
