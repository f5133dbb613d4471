#pragma once

#include "Classes/util/Prelude.h"
#include "engine/scene/Layer.h"

namespace game {

// A colour layer over the whole screen that takes every touch while it is visible, transparent or not.
class PopLayer : public ColorLayer {
 public:
  static PopLayer* create(Color color) { return createObject<PopLayer>(color); }
  bool init(Color color);

  // Hiding also removes the layer from its parent.
  void showWithScale(float seconds);
  void HideWithScale(float seconds);
  // It slides in from below, once until it has been hidden again.
  void showWithMove(float seconds);
  void HideWithMove(float seconds);

  // Hears of every touch that reaches the layer.
  std::function<void(PopLayer*)> touchCallback;

 private:
  bool touchBegan();

  bool slideAllowed_ = true;
};

}  // namespace game
