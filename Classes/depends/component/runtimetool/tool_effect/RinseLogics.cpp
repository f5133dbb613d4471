#include "Classes/depends/component/runtimetool/tool_effect/RinseLogics.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "engine/action/Actions.h"

namespace game {
namespace {

constexpr int kMostPerCheck = 10;
constexpr float kGoneScale = 0.1f;

// The water is the line of slope 1 from the screen's left edge up to its source.
bool isCrossRect(const Node& bubble, Vec2 source, int samples) {
  const Rect area(bubble.convertToWorldSpace(bubble.getAnchorInPoints()), bubble.getContentSize());
  for (int sample = 1; sample <= samples; ++sample) {
    const float x = source.x * sample / samples;
    if (area.contains({x, x + source.y - source.x})) return true;
  }
  return false;
}

}  // namespace

REGISTER_RUNTIME(Logic_4);
REGISTER_RUNTIME(Logic_2_ext);

// The bubble after a rinsed one waits for the next check, so that the foam thins out rather than vanishing in a stripe.
void checkBubbles(OperateLogic::Nodes& bubbles, Vec2 source, const RinseStyle& style) {
  int rinsed = 0;
  for (size_t index = 0; index < bubbles.size() && rinsed < kMostPerCheck; ++index) {
    if (!isCrossRect(*bubbles[index], source, style.samples)) continue;
    bubbles[index]->runAction(act::sequence({act::scaleTo(style.shrinkSeconds, kGoneScale), act::removeSelf()}));
    bubbles.erase(bubbles.begin() + index);
    ++rinsed;
  }
}

}  // namespace game
