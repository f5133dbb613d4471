#pragma once

#include "Classes/ui/touch/Touching.h"
#include "engine/scene/Layer.h"

namespace game {

// A pick area for something that takes no touches itself. It is placed by its centre and swallows nothing.
class TouchLayer : public ColorLayer, public UserData {
 public:
  // ENDED is sent only for a finger lifted inside the area.
  enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
  using TouchCallback = std::function<void(TouchLayer*, TouchEventType)>;

  static TouchLayer* create(Size size, Color color = kTransparent) { return createObject<TouchLayer>(size, color); }
  bool init(Size size, Color color);

  void setTouchEventCallBack(TouchCallback callback) { touchCallback_ = std::move(callback); }

 private:
  bool touchBegan(const Touch& touch) { return sendIfInside(touch, TouchEventType::BEGAN); }
  void touchMoved(const Touch&) { send(TouchEventType::MOVED); }
  void touchEnded(const Touch& touch) { sendIfInside(touch, TouchEventType::ENDED); }
  void touchCanceled(const Touch&) { send(TouchEventType::CANCELED); }
  bool sendIfInside(const Touch& touch, TouchEventType type);
  void send(TouchEventType type);

  TouchCallback touchCallback_;
};

}  // namespace game
