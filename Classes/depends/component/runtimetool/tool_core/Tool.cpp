/*
 * Builds a tool from three layered sprites, hit-tests it, moves its use sprite and feeds its
 * logic. The logic is given the world position of the response point on the use sprite, not the
 * finger's own position. initTool() has to succeed before the rest is used, because the other
 * methods use the sprites without checking them. The logic may be missing, and then the execute
 * methods do nothing.
 */
#include "Classes/depends/component/runtimetool/tool_core/Tool.h"

#include <algorithm>

#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"

namespace game {
namespace {

constexpr float kFollowSeconds = 0.3f;
// Recorded children count only between these z orders.
constexpr int kBelowAllZ = -1, kAboveAllZ = 1000;

}  // namespace

Tool* Tool::create(const std::string& normalImage, const std::string& selectImage, const std::string& useImage) {
  return createWith<Tool>([&](Tool& tool) { return tool.initTool(normalImage, selectImage, useImage); });
}

bool Tool::initTool(const std::string& normalImage, const std::string& selectImage, const std::string& useImage) {
  if (normalImage.empty()) {
    logError("normal image shold not be nullptr!");
    return false;
  }
  normalSprite = addSprite(normalImage, kNormalZ);
  selectSprite = addSprite(selectImage, kSelectZ);
  useSprite = addSprite(useImage, kUseZ);
  setAnchor(kAnchorCenter);
  setContentSize(normalSprite->getContentSize());
  setDragPoint(kAnchorBottomLeft);
  // Relies on the content size set just above. A normal picture of 100 by 60 puts the anchors of
  // all three sprites at (50, 30), which for the use sprite is its bottom left corner.
  for (Node* sprite : getChildren()) sprite->setPosition(getContentSize().center());
  showPressed(false);
  return true;
}

Sprite* Tool::addSprite(const std::string& image, int zOrder) {
  Sprite* sprite = Sprite::create();
  // An empty path still yields a sprite, only without a picture, so the select and use pictures
  // can be left out without null checks elsewhere.
  if (!image.empty()) sprite->setPicture(image);
  addChild(sprite, zOrder);
  return sprite;
}

void Tool::showPressed(bool pressed) {
  normalSprite->setVisible(!pressed);
  selectSprite->setVisible(pressed);
  useSprite->setVisible(pressed);
}

void Tool::addSlefChild(Node* node, bool record) {
  if (!node) return;
  addChild(node);
  // An unrecorded child is attached but takes no part in the hit test. Recording the same node
  // again adds no second entry.
  if (record && std::ranges::find(selfChildren, node, &RefPtr<Node>::get) == selfChildren.end())
    selfChildren.push_back(node);
}

void Tool::saveOriginPos() {
  originDefault = normalSprite->getPosition();
  originSelect = selectSprite->getPosition();
  originUse = useSprite->getPosition();
}

void Tool::stopToolAction() {
  // The tool's own actions stop along with those of its sprites; children added through
  // addSlefChild keep theirs.
  for (Node* node : std::initializer_list<Node*>{this, normalSprite, selectSprite, useSprite}) node->stopAllActions();
}

// On a use picture of 80 by 40, the fraction (0.5, 0.5) is the local point (40, 20), which is then
// converted from wherever the sprite is now.
Vec2 Tool::onUseSprite(Vec2 fraction) const {
  return useSprite->convertToWorldSpace(useSprite->getContentSize().extent() * fraction);
}

void Tool::setLogicData(const ToolBean& bean) {
  toolBean = bean;
  // The logic gets a pointer to the tool's own copy, so the caller's bean may be a temporary. Data
  // set before there is a logic is handed over by refreshLogic().
  if (logic) logic->setData(&toolBean);
}

void Tool::refreshLogic(int code) {
  const ToolManager& manager = *ToolManager::getInstance();
  OperateLogic* fresh = manager.getLogic(code);
  if (!fresh) return;
  logic = fresh;
  // Takes the manager's parent as it is at this moment, so the manager has to be attached first;
  // registerTool() checks that.
  logic->setToolAndNode(this, manager.getParent());
  logic->setData(&toolBean);
}

void Tool::executeLogicDown() {
  if (logic) logic->touchDown(getReponsePos());
}

void Tool::executeLogicMove(const Touch& touch) {
  if (!logic) return;
  // The use sprite is put at both touches in turn, because the response point can only be read
  // from where the sprite lies. The second placement is also where it stays.
  holdAt(touch.previous);
  const Vec2 previous = getReponsePos();
  holdAt(touch.location);
  logic->touchMove(previous, getReponsePos());
}

void Tool::executeLogicUp() {
  if (logic) logic->touchEnd(getReponsePos());
}

void Tool::executeLogicClick() {
  if (logic) logic->touchClick(getReponsePos());
}

// A locked or hidden tool refuses and keeps its current touch, while a miss clears it. A hit does
// not record the new touch; that is left to the caller or to the first move.
bool Tool::toolTouchBegin(const Touch& touch) {
  if (actionLock || !isShown()) return false;
  const bool hit = isTouchTool(touch);
  if (!hit) currentTouch.reset();
  return hit;
}

void Tool::toolTouchMove(const Touch& touch) {
  currentTouch = touch;
  holdAt(touch.location);
}

void Tool::moveUseToTouchPos(bool animated) {
  if (!currentTouch) return;
  animated ? glideUseToTouch(kFollowSeconds) : holdAt(currentTouch->location);
}

// The goal goes with the finger, or the picture would be pulled back to where the drag began.
void Tool::glideUseToTouch(float seconds) {
  if (!currentTouch) return;
  useSprite->runAction(act::tween(seconds, Ease::Linear, [this](Node& use) {
    // The start is fixed when the inner function is made, the goal is read at each step. From (0,
    // 0) with the finger at (40, 20), progress 0.5 gives (20, 10). If the touch is cleared on the
    // way, the sprite stays where it is.
    return [this, &use, start = use.getPosition()](float progress) {
      if (currentTouch) use.setPosition(glm::mix(start, convertToNodeSpace(currentTouch->location), progress));
    };
  }));
}

bool Tool::isTouchTool(const Touch& touch) const {
  const Vec2 point = touch.location;
  const auto hits = [point](const Node* sprite) { return sprite->isVisible() && isInNode(sprite, point); };
  // The active tool's use sprite lies wherever it was last put down, and a touch there goes on using it.
  const bool useCounts = !ToolManager::getInstance()->isActive(this);
  // The children's bands are (-1, 10), (10, 20), (20, 30) and (30, 1000), both ends excluded, so a
  // recorded child at exactly 10, 20 or 30 is not tested.
  return isTouchSelfChildren(point, kBelowAllZ, kNormalZ) || hits(normalSprite) ||
         isTouchSelfChildren(point, kNormalZ, kSelectZ) || hits(selectSprite) ||
         isTouchSelfChildren(point, kSelectZ, kUseZ) || (useCounts && hits(useSprite)) ||
         isTouchSelfChildren(point, kUseZ, kAboveAllZ);
}

Node* Tool::isTouchSelfChildren(Vec2 point, int aboveZ, int belowZ) const {
  for (Node* child : selfChildren) {
    const bool inBand = child->getZOrder() > aboveZ && child->getZOrder() < belowZ;
    if (inBand && child->isVisible() && isInNode(child, point)) return child;
  }
  return nullptr;
}

bool Tool::isInNode(const Node* node, Vec2 point) { return cornerRect(*node).contains(point); }

}  // namespace game
