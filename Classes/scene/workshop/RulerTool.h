#pragma once

#include <functional>

#include "Classes/util/Prelude.h"
#include "engine/scene/Sprite.h"

namespace game {

// A tape measure, placed by its left end. Its head is pulled to the right and let go beyond a target.
class RulerTool : public Node {
 public:
  enum class EventType {
    BEGAN,
    ENDED,
    MEASURED,  // the head has settled on the target; it takes no touch until the next reset()
  };
  using EventCall = std::function<void(RulerTool*, EventType)>;

  static RulerTool* create(const std::string& tapeImage, const std::string& headImage) {
    return createObject<RulerTool>(tapeImage, headImage);
  }
  bool init(const std::string& tapeImage, const std::string& headImage);

  // Without a callback the head never settles.
  void setEventCall(EventCall callback) { eventCall_ = std::move(callback); }
  // The target moves with the tape from then on, so place the tape first.
  void setTargerPos(Vec2 world) { target_ = convertToNodeSpace(world); }
  // Winds the tape back in.
  void reset();
  Sprite* getHead() const { return head_; }

 private:
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  void settle();
  float margin() const;

  // The stencil hides the part of the tape that is still in its case.
  RefPtr<Sprite> stencil_, head_;
  Vec2 target_{0, 0};
  EventCall eventCall_;
  bool settled_ = false;
};

}  // namespace game
