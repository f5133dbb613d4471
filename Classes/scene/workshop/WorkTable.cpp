/*
 * Owns a single draggable tool and turns its raw touch and rectangle events into the step's
 * handlers. Picking up stops any journey home, moving enlarges the tool, and letting go starts the
 * journey again. The movements run as separately tagged actions, so that one can be stopped while
 * another goes on. Exchanging the tool clears the old handlers before the new ones are stored.
 */
#include "Classes/scene/workshop/WorkTable.h"

#include "Classes/scene/common/Props.h"
#include "Classes/ui/PWVisibleRect.h"
#include "Classes/util/Callback.h"

namespace game {
namespace {

enum ActionTag { kGliding = 1, kComingToRest, kBouncing };

constexpr float kDraggedScale = 1.2f;
constexpr float kHomeSeconds = 0.5f;
constexpr Vec2 kHop{0, 50};
constexpr float kHopSeconds = 0.15f, kRestSeconds = 0.4f;

}  // namespace

bool WorkTable::init() {
  setPicture("content/public/table.png");
  PWVisibleRect::setPosition(this, 320, -10, BORDER_DESIGN, BORDER_BOTTOM);
  return true;
}

HBSprite* WorkTable::putTool(const ToolKind& kind, ToolHandlers handlers) {
  // This empties handlers_, so it must come before the new handlers are moved in.
  putToolAway();
  removeChild(tool_);
  handlers_ = std::move(handlers);
  tool_ = orBlank(HBSprite::create(kind.picture));
  tool_->setData(kind.data);
  tool_->setOriginPos(getContentSize().extent() * Vec2(0.5f, kind.restingHeight));
  tool_->setPosition(tool_->getOriginPos());
  tool_->setResponsePoint(kind.responsePoint);
  tool_->setResponsCount(kind.responseCount);
  tool_->setTouchEventCallBack([this](HBSprite*, auto type, const Touch*) { toolTouchCall(type); });
  tool_->setRectEventCallBack([this](HBSprite*, int rectId, auto type) { toolRectCall(rectId, type); });
  addChild(tool_);
  return tool_;
}

void WorkTable::putToolAway() {
  // A journey home may still be under way; with the handlers emptied, its end calls nothing.
  handlers_ = {};
  if (!tool_) return;
  tool_->setVisible(false);
  // With events off, a drag in progress sends no more moves and no release, so the tool is not
  // sent home again.
  tool_->setEventAble(false);
  tool_->removeAllRect();
}

void WorkTable::sendToolHome() {
  const auto comeToRest = [this] {
    tool_->setScale(1);
    callIfSet(handlers_.onBackHome);
  };
  tool_->runAction(act::moveTo(kHomeSeconds, tool_->getOriginPos()), kGliding);
  // The arrival is timed apart from the glide. A tap stops the glide alone, and after half a
  // second the scale is still reset and onBackHome called.
  tool_->runAction(act::after(kHomeSeconds, comeToRest), kComingToRest);
}

void WorkTable::toolTouchCall(HBSprite::TouchEventType type) {
  using enum HBSprite::TouchEventType;
  if (type == BEGAN) {
    // A tool that is caught on its way home, or dragged off in mid-hop, stays under the finger.
    tool_->stopAction(kGliding);
    tool_->stopAction(kComingToRest);
    callIfSet(handlers_.onPickedUp);
  } else if (type == MOVED) {
    tool_->stopAction(kBouncing);
    tool_->setScale(kDraggedScale);
    callIfSet(handlers_.onMoved);
  } else if (type == ENDED || type == CANCELED) {
    sendToolHome();
  } else if (type == CLICK && !tool_->hasAction(kBouncing)) {
    tool_->stopAction(kGliding);  // which the tap's release began, and which would hold the tool down
    toolClickEffect(tool_, tool_->getOriginPos());
  }
}

void WorkTable::toolRectCall(int rectId, HBSprite::RectEventType type) {
  if (type == HBSprite::RectEventType::ENTER) {
    callIfSet(handlers_.onReached, rectId);
    // The tool shrinks on reaching a target and grows again with the next move.
    tool_->setScale(1);
  } else if (type == HBSprite::RectEventType::RESPONSE) {
    callIfSet(handlers_.onRubbed, rectId);
  }
}

void WorkTable::toolClickEffect(Node* node, Vec2 origin) {
  // Both moves are relative, so the hop starts wherever the tap left the tool, and the final
  // placing puts it exactly home. Two hops of 0.3 seconds and the 0.4 of rest make one second
  // before it can bounce again.
  const Action hop = act::sequence({act::moveBy(kHopSeconds, kHop), act::moveBy(kHopSeconds, -kHop)});
  node->runAction(act::sequence({act::repeat(hop, 2), act::place(origin), act::delay(kRestSeconds)}), kBouncing);
}

}  // namespace game
