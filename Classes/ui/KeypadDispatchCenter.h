#pragma once

#include <vector>

#include "Classes/util/Prelude.h"
#include "Classes/util/Service.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace game {

class KeypadDelegate {
 public:
  // True when the key was handled; false passes it on.
  virtual bool onBackKeyDown() { return false; }

 protected:
  ~KeypadDelegate() = default;
};

// Offers the back key to the registered objects, newest first, until one handles it.
class KeypadDispatchCenter final : public Service<KeypadDispatchCenter> {
 public:
  KeypadDispatchCenter();

  // Holds the object until it is removed. One that is no KeypadDelegate is never asked.
  void addDelegate(Ref* delegate);
  void removeDelegate(Ref* delegate);

  void keyBackClicked();
  // The game has no menu.
  void keyMenuClicked() {}

 private:
  std::vector<RefPtr<Ref>> delegates_;
  Subscription keyListener_;
};

}  // namespace game
