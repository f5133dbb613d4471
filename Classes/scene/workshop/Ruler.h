#pragma once

#include <functional>

#include "Classes/util/Prelude.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"

namespace game {

// A graduated line from a fixed start to a handle that is dragged freely. It takes its own space for the world's, so
// it belongs at the scene's origin, unscaled.
class Ruler : public Node {
 public:
  // REACHED follows ENDED when the handle was let go over the target.
  enum class EventType { BEGAN, ENDED, REACHED };
  using EventCall = std::function<void(Ruler*, EventType)>;

  // `startPicture` may be empty. The marks are ticks with `segmentStyle`, and dots without.
  static Ruler* create(Vec2 start, float lineRadius, const std::string& handlePicture, const std::string& startPicture,
                       bool segmentStyle) {
    return createObject<Ruler>(start, lineRadius, handlePicture, startPicture, segmentStyle);
  }
  bool init(Vec2 start, float lineRadius, const std::string& handlePicture, const std::string& startPicture,
            bool segmentStyle);

  void setEventCall(EventCall callback) { eventCall_ = std::move(callback); }
  virtual Vec2 getTargetPos() const { return target_; }
  virtual void setTargetPos(Vec2 world) { target_ = world; }
  void setTargetPosByNode(const Node* node) { target_ = node->convertToWorldSpace(node->getContentSize().center()); }
  // Redraws it with ticks, whatever its style, until the handle next moves.
  void resetRuler() { drawRulerWithSegment(); }

 private:
  using MarkDrawer = std::function<void(Vec2 point, Vec2 across, bool large)>;

  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  void drawInOwnStyle() { segmentStyle_ ? drawRulerWithSegment() : drawRulerWithDot(); }
  void drawRulerWithDot();
  void drawRulerWithSegment();
  void drawRuler(const MarkDrawer& drawMark);

  Vec2 target_{-100, -100};
  RefPtr<DrawNode> drawing_;
  Vec2 start_{0, 0};
  RefPtr<Sprite> handle_;
  float lineRadius_ = 10;
  bool segmentStyle_ = false;
  EventCall eventCall_;
};

}  // namespace game
