/*
 * Gives game code helpers for binding touch callbacks across a node tree, following touches on a
 * single node, and drawing random numbers. The binding helpers share one recursive search, and the
 * whole-number draws rest on randomInRange().
 */
#include "Classes/component/depends/CommonHelper.h"

#include <cmath>

#include "Classes/util/StringHelper.h"
#include "engine/core/Random.h"
#include "engine/rig/Armature.h"
#include "engine/ui/Layout.h"

namespace game {
namespace {

// Binds the first T on each path below `root`, never `root` itself, and goes no deeper there. With
// T = Button, a plain widget is searched through, so a button inside it is still found.
template <class T>
void bindOutermost(Node* root, const Widget::TouchCallback& callback) {
  if (!root) return;
  for (Node* child : root->getChildren()) {
    if (auto* widget = dynamic_cast<T*>(child))
      widget->setTouchCallback(callback);
    else
      bindOutermost<T>(child, callback);
  }
}

}  // namespace

void CommonHelper::setBonesBlendFuncAlpha(Armature* armature) {
  if (!armature) return;
  for (Bone* bone : armature->getBones()) bone->setBlend(kBlendPremultiplied);
}

Widget* CommonHelper::loadWidgetFromJson(const std::string& path) { return Layout::create(path); }

void CommonHelper::setWidgetsEvent(Node* root, const Widget::TouchCallback& callback) {
  bindOutermost<Widget>(root, callback);
}

void CommonHelper::setButtonsEvent(Node* root, const Widget::TouchCallback& callback) {
  bindOutermost<Button>(root, callback);
}

// A probability of 0.25 succeeds for the draws 1 to 25 out of 100. Zero never succeeds, one always
// does, and anything below 0.01 acts as zero.
bool CommonHelper::percentToDo(float probability) { return randomInRange(1, 100) <= probability * 100; }

float CommonHelper::randomDecimal(float min, float max, int digits) {
  const float steps = std::pow(10.f, digits);
  // With min 1, max 2 and one digit, steps is 10 and the draw is 0 to 19, so results run from 1.0
  // to 2.9.
  return (randomBelow(static_cast<int>(max * steps - min * steps + steps)) + min * steps) / steps;
}

std::vector<std::string> CommonHelper::split(const std::string& text, const std::string& delimiter) {
  std::vector<std::string> pieces;
  StringHelper::split(text, delimiter, &pieces);
  return pieces;
}

void CommonHelper::watchTouches(Node& node, bool moves, Swallow swallow, TouchReport report, HitTest hits) {
  using Type = Widget::TouchEventType;
  TouchListener* listener = node.addTouchListener();
  listener->swallows = swallow == Swallow::Yes;
  // The handlers hold the node by reference, so it must outlive them, and each keeps its own copy
  // of `report`.
  listener->onBegan = [&node, report, hits](const Touch& touch) {
    if (!node.isShown() || !(hits ? hits(touch) : isInBoundingBox(node, touch))) return false;
    report(Type::BEGAN, touch);
    return true;
  };
  listener->onMoved = [&node, moves, report](const Touch& touch) {
    // The node moves first, so the report already sees its new position.
    if (moves) node.setPosition(node.getPosition() + touch.delta());
    report(Type::MOVED, touch);
  };
  listener->onEnded = std::bind_front(report, Type::ENDED);
  listener->onCancelled = std::bind_front(report, Type::CANCELED);
}

// For 1 and 100 the draw is 0 to 99, shifted up by 1. `max` must not be below `min`.
int randomInRange(int min, int max) { return min + randomBelow(max - min + 1); }

}  // namespace game
