#pragma once

#include "Classes/bridge/wire/HostBridge.h"
#include "Classes/util/Service.h"

namespace game {

// The host's news pop-up.
class NewBlastJNI final : public Service<NewBlastJNI>, public HostBridge {
 public:
  NewBlastJNI();

  void doNewsBlast();
};

}  // namespace game
