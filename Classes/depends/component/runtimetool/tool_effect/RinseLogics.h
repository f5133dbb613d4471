#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/FoamLogics.h"
#include "Classes/depends/component/runtimetool/tool_effect/WipeLogics.h"

// The logics that wash away the bubbles that a scene hands them. The water runs from the tool down to the left.
namespace game {

struct RinseStyle {
  float checkInterval;
  // At how many points the water is tested.
  int samples;
  float shrinkSeconds;
  float dissolveSeconds;
};

// Shrinks away a few of the bubbles that the water from `source` meets, and takes them off the list.
void checkBubbles(OperateLogic::Nodes& bubbles, Vec2 source, const RinseStyle& style);

// Adds rinsing to a logic.
template <class Base>
class Rinsing : public Base {
 public:
  explicit Rinsing(const RinseStyle& style) : style_(style) {}

  void addNode(const OperateLogic::Nodes& bubbles) {
    for (Node* bubble : bubbles) this->addResult(bubble);
  }

  void touchDown(Vec2 point) override {
    touchPoint = point;
    timer_.every("rinse", style_.checkInterval, [this](float) { checkBubbles(this->results, touchPoint, style_); });
    Base::touchDown(point);  // last, because whoever hears its event may end the use
  }

  void touchMove(Vec2 previous, Vec2 current) override {
    Base::touchMove(previous, current);
    touchPoint = current;
  }

  void touchEnd(Vec2 point) override {
    timer_.cancelAll();
    Base::touchEnd(point);
  }

  void clearResults() override { dissolveBubbles(this->results, style_.dissolveSeconds); }

 private:
  RinseStyle style_;
  Vec2 touchPoint{0, 0};
  Timers timer_{this};
};

class Logic_4 : public Rinsing<OperateLogic> {
 public:
  explicit Logic_4(float checkInterval = 0.3f)
      : Rinsing({.checkInterval = checkInterval, .samples = 20, .shrinkSeconds = 0.3f, .dissolveSeconds = 0.3f}) {}
};

// Rinses while it wipes.
class Logic_2_ext : public Rinsing<Logic_2> {
 public:
  Logic_2_ext() : Rinsing({.checkInterval = 0.1f, .samples = 50, .shrinkSeconds = 0.2f, .dissolveSeconds = 0.1f}) {}
};

}  // namespace game
