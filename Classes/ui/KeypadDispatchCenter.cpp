#include "Classes/ui/KeypadDispatchCenter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputDispatcher.h"

namespace game {

KeypadDispatchCenter::KeypadDispatchCenter() {
  logInfo("KeypadDispatchCenter");
  keyListener_ = input().listenToKeys([this](KeyEvent event) {
    logInfo("Key %d %s", static_cast<int>(event.key), event.pressed ? "pressed" : "released");
    if (event.key == Key::Back && !event.pressed) keyBackClicked();
  });
}

void KeypadDispatchCenter::addDelegate(Ref* delegate) { delegates_.emplace_back(delegate); }

void KeypadDispatchCenter::removeDelegate(Ref* delegate) {
  const auto found = std::ranges::find(delegates_, delegate, &RefPtr<Ref>::get);
  if (found != delegates_.end()) delegates_.erase(found);
}

void KeypadDispatchCenter::keyBackClicked() {
  // A copy, because a handler may open or close layers.
  for (Ref* object : std::vector(delegates_.rbegin(), delegates_.rend())) {
    auto* delegate = dynamic_cast<KeypadDelegate*>(object);
    if (delegate && delegate->onBackKeyDown()) return;
  }
}

}  // namespace game
