/*
 * Gives scenes delayed calls, checked random numbers, screen captures and touch callbacks for
 * nodes and bones. Both kinds of touch go through watchTouches; a bone adds a filter that decides
 * whether a touch lies on its display. The delayed calls are the only state kept here.
 */
#include "Classes/component/depends/UtilSet.h"

#include "Classes/ui/Capture.h"
#include "Classes/util/Callback.h"
#include "engine/core/Log.h"
#include "engine/rig/Armature.h"

namespace game {
namespace {

// The share of a display's width and height that takes touches; the rest is mostly its transparent rim.
constexpr float kBoneTouchShare = 0.7f;

bool isInMiddleOf(const Node& display, Vec2 world) {
  // The test is made in the display's own space, so its position and scale drop out. A display of
  // 100 x 200 takes touches from 15 to 85 across and from 30 to 170 up.
  const Size size = display.getContentSize();
  return Rect::around(size.center(), size * kBoneTouchShare).contains(display.convertToNodeSpace(world));
}

}  // namespace

void UtilSet::delayInvoked(float delay, DelayedCalls::Callback callback, const Ref* owner) {
  delayedCalls_.schedule(format("di_key%ld", delayedCalls_.nextNumber()), delay, std::move(callback), owner);
}

int UtilSet::random(int min, int max) { return verify(min <= max, kBadRange) ? randomInRange(min, max) : min; }

float UtilSet::randomF(float min, float max, int digits) {
  return verify(min <= max, kBadRange) ? randomDecimal(min, max, digits) : min;
}

RenderTexture* UtilSet::captureScreen(const std::vector<Node*>& nodes, Size size) {
  return captureCentered(nodes, size, coveringScale(size));
}

void UtilSet::setNodeEvent(Node* node, bool move, NodeCallback callback) {
  if (!node) return;
  watchTouches(*node, move, Swallow::Yes,
               [node, callback](Widget::TouchEventType type, const Touch&) { callIfSet(callback, node, type); });
}

void UtilSet::addBoneEvent(Armature* armature, const std::string& boneName, NodeCallback callback) {
  // The lambdas below copy this reference, which keeps the display alive for them. The display is
  // looked up once: if the bone shows another later, touches are still judged by this one.
  const RefPtr<Node> display = armature ? armature->getDisplay(boneName) : nullptr;
  if (!verify(display, kNoBone)) return;
  // A display is never on stage itself, so its armature listens for it.
  const auto report = [display, callback](Widget::TouchEventType type, const Touch&) {
    callIfSet(callback, display, type);
  };
  watchTouches(*armature, false, Swallow::Yes, report, [display](const Touch& touch) {
    return display->isVisible() && isInMiddleOf(*display, touch.location);
  });
}

}  // namespace game
