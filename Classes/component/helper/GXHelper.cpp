/*
 * Turns touches into callbacks, shifts widgets through their margins, changes what a bone shows,
 * and runs delayed or chained work. Touches on plain nodes and on bones both go through
 * setNodeEvent; for a bone an area node is built first. A skin given by path is loaded and passed
 * to the overload that takes a sprite. Movement sequences carry state: one call fills the queue,
 * and the armature's movement callback drains it, so a new sequence replaces the names still
 * waiting from the old one.
 */
#include "Classes/component/helper/GXHelper.h"

#include <cstdarg>

#include "Classes/depends/module/BonePictures.h"
#include "Classes/ui/Capture.h"
#include "Classes/util/Callback.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/rig/Armature.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr int kLockPrecedence = 65536;
constexpr int kAlphabetLength = 26;

void placeByCenter(Layer& layer, const Rect& rect) {
  layer.setIgnoresAnchor(false);
  layer.setAnchor(kAnchorCenter);
  // The origin serves as the centre here: a rectangle at (100, 50) of 40 x 20 covers 80 to 120
  // across and 40 to 60 up.
  layer.setPosition(rect.origin);
  layer.setContentSize(rect.size);
}

// The widget's margin, with `combine(old, given)` on each side for which a value is given.
template <class Combine>
Margin changedMargin(const Widget& widget, const Margin& given, Combine combine) {
  Margin margin = widget.getMargin();
  // A side given as kKeepMargin is skipped before `combine` sees it, so the marker never enters a
  // sum.
  for (const auto side : {&Margin::left, &Margin::top, &Margin::right, &Margin::bottom})
    if (given.*side != GXHelper::kKeepMargin) margin.*side = combine(margin.*side, given.*side);
  return margin;
}

// Only the opacity changes, so the display stays on its bone. A bone without a display is passed
// over silently, a null armature is logged.
void setBoneOpacity(Armature* armature, const std::string& boneName, uint8_t opacity) {
  if (!armature) return logInfo("Armature can not be nullptr!");
  if (Node* display = armature->getDisplay(boneName)) display->setOpacity(opacity);
}

}  // namespace

ColorLayer* GXHelper::createLayerColor(const Rect& rect, Color color) {
  ColorLayer* layer = ColorLayer::create(color);
  placeByCenter(*layer, rect);
  return layer;
}

void GXHelper::setLayerColorCenterOfScreen(Layer* layer) {
  placeByCenter(*layer, {visibleSize().center(), visibleSize()});
}

void GXHelper::lockScreen() {
  ScreenLock::lock({.tag = kLockTag, .zOrder = kTopZ, .touchPrecedence = kLockPrecedence});
}

void GXHelper::setNodeEvent(Node* node, bool move, NodeCallback callback, bool swallow) {
  if (!node) return;
  watchTouches(*node, move, swallow ? Swallow::Yes : Swallow::No,
               [node, callback](Widget::TouchEventType type, const Touch& touch) {
                 callIfSet(callback, _EventParams{node, type, &touch});
               });
}

void GXHelper::addNodeEvent(Node* node, NodeCallback callback, bool swallow) {
  setNodeEvent(node, false, std::move(callback), swallow);
}

void GXHelper::addNodeMoveEvent(Node* node, NodeCallback callback) {
  setNodeEvent(node, true, std::move(callback), true);
}

void GXHelper::addBoneEvent(Node* parent, Armature* armature, const std::string& boneName, NodeCallback callback) {
  const Node* display = armature ? armature->getDisplay(boneName) : nullptr;
  if (!verify(display, kNoBone)) return;
  Node* area = Node::create();
  area->setName(boneName);
  area->setAnchor(kAnchorCenter);
  area->setContentSize(display->getContentSize());
  // A world position is used as a position within `parent`, which agrees only while the parent
  // lies at the world's origin. It is taken once, so the area does not follow the bone afterwards.
  area->setPosition(display->convertToWorldSpace(display->getContentSize().center()));
  area->setScaleXY(armature->getBone(boneName)->getSetup().scale);
  parent->addChild(area);
  addNodeEvent(area, std::move(callback));
}

void GXHelper::addWidgetEvent(Node* root, const std::string& name, const Widget::TouchCallback& callback) {
  if (Widget* widget = findViewByName(root, name)) widget->setTouchCallback(callback);
}

void GXHelper::widgetMarginTo(Widget* widget, float left, float top, float right, float bottom) {
  widget->setMargin(changedMargin(*widget, {left, top, right, bottom}, [](float, float given) { return given; }));
}

void GXHelper::widgetMarginBy(Widget* widget, float left, float top, float right, float bottom) {
  widget->setMargin(changedMargin(*widget, {left, top, right, bottom}, std::plus()));
}

Action GXHelper::widgetMoveBy(Widget* widget, float duration, Vec2 delta) {
  // Moving by (10, 5) adds 10 to the left margin and 5 to the bottom one, and takes 10 from the
  // right and 5 from the top. Opposite sides change by opposite amounts, which keeps the widget's
  // size.
  const Margin margin = changedMargin(*widget, {delta.x, -delta.y, -delta.x, delta.y}, std::plus());
  if (duration == 0) {
    widget->setMargin(margin);
    // The exchange moves the widget now and sets `delta` to zero, so the action returned below
    // adds no second move.
    widget->setPosition(widget->getPosition() + std::exchange(delta, Vec2(0, 0)));
  }
  // The margin was worked out when the action was made, not when it runs, so changes to it in
  // between are overwritten. The guard covers a widget that dies before the call.
  return act::sequence(
      {act::moveBy(duration, delta), act::call(whileAlive(widget, [widget, margin] { widget->setMargin(margin); }))});
}

bool GXHelper::changeBoneSkin(Armature* armature, const std::string& boneName, const std::string& imagePath) {
  return changeBoneSkin(armature, boneName, Sprite::create(imagePath));
}

bool GXHelper::changeBoneSkin(Armature* armature, const std::string& boneName, Sprite* sprite) {
  Bone* bone = verify(armature, "The Armature is nullptr") ? armature->getBone(boneName) : nullptr;
  if (!bone) return false;
  // Display 0 is selected first, because the lines below read and replace the display that is
  // current.
  bone->showDisplay(0);
  // The answer tells whether the bone exists: a picture that could not be loaded still gives true.
  if (!sprite) return true;
  // An existing skin keeps its place and only gets a new frame; any other display is replaced by
  // the sprite.
  if (auto* skin = bone->getDisplay<Skin>())
    skin->setFrame(sprite->getFrame());
  else
    bone->setDisplay(sprite);
  return true;
}

void GXHelper::hideBone(Armature* armature, const std::string& boneName) { setBoneOpacity(armature, boneName, 0); }

void GXHelper::showBone(Armature* armature, const std::string& boneName) { setBoneOpacity(armature, boneName, 255); }

void GXHelper::changeSkinWithScale(Armature* armature, const std::string& boneName, Node* node, float scale) {
  placeOnBone(armature, boneName, node, scale);
}

void GXHelper::sequenceAniamtions(Armature* armature, const char* first, ...) {
  waitingMovements_.clear();
  va_list names;
  va_start(names, first);
  // The list must end with kSequenceEnd itself. The comparison is by address, so a different
  // string with the same text would not stop the loop, which would then read past the arguments.
  for (const char* name = first; name != kSequenceEnd; name = va_arg(names, const char*))
    waitingMovements_.emplace_back(name);
  va_end(names);
  if (!armature || waitingMovements_.empty()) return;

  armature->setMovementCallback([this](Armature* player, Armature::MovementEvent event, const std::string& movement) {
    logInfo("%s = %s, t = %d, size = %d", movement.c_str(), currentMovement_.c_str(), static_cast<int>(event),
            static_cast<int>(waitingMovements_.size()));
    // With A and B queued, the end of A starts B and empties the queue, and the next event of any
    // kind removes this callback. Until then only the completion of the current movement advances
    // the queue.
    if (waitingMovements_.empty())
      player->setMovementCallback(nullptr);
    else if (event == Armature::MovementEvent::Complete && movement == currentMovement_)
      playNextMovement(*player);
  });
  playNextMovement(*armature);
}

void GXHelper::playNextMovement(Armature& armature) {
  // The queue must not be empty; both callers check that. The name is copied before its entry is
  // erased, and set before playing so that the callback can match it.
  currentMovement_ = waitingMovements_.front();
  waitingMovements_.erase(waitingMovements_.begin());
  armature.play(currentMovement_);
}

Sprite* GXHelper::getScaleSprite(Sprite* sprite, float scale) {
  if (!verify(sprite)) return nullptr;
  // Capturing leaves the sprite anchored and placed at (0, 0), so both values are saved here and
  // put back afterwards, even if the capture fails.
  const Vec2 anchor = sprite->getAnchor(), position = sprite->getPosition();
  const RenderTexture* picture = captureScaled(*sprite, scale);
  sprite->setAnchor(anchor);
  sprite->setPosition(position);
  return picture ? createUprightSprite(*picture) : nullptr;
}

RenderTexture* GXHelper::captureScreen(const std::vector<Node*>& nodes, Size size, bool keepScale) {
  return captureCentered(nodes, size, keepScale ? 1 : coveringScale(size));
}

std::string GXHelper::delayInvoked(float delay, std::function<void()> callback, Node* node) {
  const std::string key = randomUUID(false);
  if (node)
    node->runAction(act::after(delay, std::move(callback)));
  else
    delayedCalls_.schedule(
        key, delay, [callback](float) { callIfSet(callback); }, nullptr);
  return key;
}

std::string GXHelper::randomUUID(bool lowercase) {
  std::string id = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  // Dashes stay, and every other place gets a letter: 0 gives A and 25 gives Z, or a and z in
  // lower case.
  for (char& place : id)
    if (place != '-') place = static_cast<char>((lowercase ? 'a' : 'A') + randomBelow(kAlphabetLength));
  return id;
}

int GXHelper::randomI(int min, int max) { return verify(min <= max, kBadRange) ? randomInRange(min, max) : min; }

float GXHelper::randomF(float min, float max, int digits) {
  return verify(min <= max, kBadRange) ? randomDecimal(min, max, digits) : min;
}

std::string GXHelper::splitEdges(const std::string& text, const std::string& startCharacters,
                                 const std::string& endText) {
  // For "img/photo.png" with "/" and "." the start is 3 and the end 9, so 9 - 3 - 1 = 5 characters
  // are taken: "photo". With ".png" the length is 9 - 3 - 4 = 2, which gives "ph".
  const size_t start = text.find_last_of(startCharacters);
  if (start == std::string::npos) return "";
  const size_t end = text.find(endText, start + 1);
  // The sizes are unsigned, so without the second test a long `endText` would make the length
  // below wrap round to a huge number.
  if (end == std::string::npos || end - start < endText.size()) return "";
  return text.substr(start + 1, end - start - endText.size());
}

}  // namespace game
