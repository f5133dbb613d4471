// The helper's aids for finding places and sizes by hand.
#include "Classes/component/helper/GXHelper.h"
#include "Classes/util/Callback.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr Color kDebugColor{255, 255, 0, 160};
constexpr Size kEnterSquare{100, 100};
constexpr Size kScaleSquare{50, 50};
constexpr float kScaleSquareOffset = 35;

// Events of other types pass by, so the callback runs when the touch has ended and not while it is
// still under way.
GXHelper::NodeCallback onRelease(std::function<void()> callback) {
  return [callback = std::move(callback)](GXHelper::_EventParams event) {
    if (event.type == Widget::TouchEventType::ENDED) callIfSet(callback);
  };
}

Node* addMark(Node& parent, const Rect& rect, int zOrder) {
  Node* mark = GXHelper::createLayerColor(rect, kDebugColor);
  parent.addChild(mark, zOrder);
  return mark;
}

}  // namespace

// A missing parent falls back to the running scene, which may be missing too, so the null test has
// to follow the fallback.
void GXHelper::debugRect(const Rect& rect, Node* parent) const {
  if (!parent) parent = director().getRunningScene();
  if (!debugMode_ || !parent) return;
  Node* mark = addMark(*parent, rect, kTopZ);
  mark->setAnchor(kAnchorBottomLeft);
  // The box is read at the release, not when the mark is made, so the log gives the place the mark
  // was moved to.
  const auto logBox = [mark] {
    const Rect box = mark->getBoundingBox();
    logInfo("Rect(%.01f, %.01f, %.01f, %.01f);", box.minX(), box.minY(), box.size.width, box.size.height);
  };
  addNodeMoveEvent(mark, onRelease(logBox));
}

void GXHelper::debugEnter(Vec2 point, Node* parent, std::function<void()> callback) const {
  if (debugMode_ && parent)
    addNodeEvent(addMark(*parent, {point, kEnterSquare}, kTopZ), onRelease(std::move(callback)));
}

void GXHelper::debugPosition(Node* node, Vec2 origin) const {
  if (!debugMode_ || !node) return;
  // For a node at (150, 80) and an origin of (100, 50) the log ends in Vec2(50.00f, 30.00f).
  const auto logPosition = [node, origin] {
    const Vec2 position = node->getPosition() - origin;
    logInfo("%s: Vec2(%.2ff, %.2ff)", node->getName().c_str(), position.x, position.y);
  };
  addNodeMoveEvent(node, onRelease(logPosition));
}

void GXHelper::debugScale(Node* node, float step) const {
  if (!debugMode_ || !node) return;
  // The left square shrinks the node and the right one enlarges it: a step of 0.1 gives changes of
  // -0.1 and +0.1. On a node 200 wide the squares are given x = 65 and x = 135. As its children
  // they scale along with it.
  for (const float side : {-1.f, 1.f}) {
    const auto rescale = [node, change = side * step] {
      node->setScale(node->getScale() + change);
      logInfo("scaleX:%f, scaleY:%f", node->getScaleXY().x, node->getScaleXY().y);
    };
    const Vec2 center = node->getContentSize().center() + Vec2(side * kScaleSquareOffset, 0);
    addNodeEvent(addMark(*node, {center, kScaleSquare}, kTopZ), onRelease(rescale));
  }
}

}  // namespace game
