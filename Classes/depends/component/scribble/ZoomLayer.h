#pragma once

#include "Classes/util/Prelude.h"
#include "engine/scene/Layer.h"

namespace game {

// Lets two fingers zoom its content and one finger pan it. It hears touches anywhere for as long as it exists.
class ZoomLayer : public ColorLayer {
 public:
  static ZoomLayer* create(Node* content) { return createObject<ZoomLayer>(content); }
  using ColorLayer::init;
  bool init(Node* content);

  // True from the start of a touch until a finger moves, so that the content can tell a tap from a pan.
  bool isTouchUnmoved() const { return touchUnmoved_; }

 private:
  void fingersMoved(const TouchListener::Fingers& fingers);
  void pan(Vec2 delta);
  void pinch(const Touch& first, const Touch& second);
  // The shortest move after which the content, with its lower left corner at `offset`, would cover the layer.
  Vec2 correctionAt(Vec2 offset) const;

  RefPtr<Node> content_;
  RefPtr<TouchListener> touchListener_;
  bool touchUnmoved_ = false;
};

}  // namespace game
