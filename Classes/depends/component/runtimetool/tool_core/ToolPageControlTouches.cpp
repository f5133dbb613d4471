// How the tray tells turning its pages from taking a tool out.
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolPageControl.h"

namespace game {
namespace {

constexpr float kPullOutDistance = 30;
// A page turns once it has been dragged by the tray's width divided by this.
constexpr float kTurnDivisor = 10;

ToolManager& manager() { return *ToolManager::getInstance(); }

}  // namespace

bool ToolPageControl::maskTouchBegin(const Touch& touch) {
  if (!isShown() || !containsWorldPoint(touch.location)) return false;
  doLayout();
  toolTakenOut = false;
  upPull = moveSum = draggedBy_ = 0;
  manager().setToolInScroll(true);
  toolTouched = manager().toolTouchBegin(touch);
  return true;
}

void ToolPageControl::maskTouchMove(const Touch& touch) {
  if (!toolTouched) {
    manager().setToolInScroll(false);
    if (multiPage()) handleMoveLogic(touch);
    return;
  }
  if (moveSum <= ToolManager::kDragDistance) {
    moveSum += glm::length(touch.delta());
    return moveSum > ToolManager::kDragDistance ? decideGesture(touch) : manager().toolTouchMove(touch);
  }
  manager().toolTouchMove(touch);
  if (toolTakenOut) return;
  handleMoveLogic(touch);
  upPull += touch.delta().y;
  if (upPull < kPullOutDistance) return;
  takeToolOut();
  manager().toolEnterUse();
  handleReleaseLogic(false);
}

void ToolPageControl::decideGesture(const Touch& touch) {
  if (manager().isExecuteMove() || canDragTool(touch.delta())) {
    takeToolOut();
    manager().toolTouchMove(touch);
  } else {
    manager().toolExitUse();
  }
  manager().stopExecuteMoveEffect(false);
}

// Steeper than 45 degrees.
bool ToolPageControl::canDragTool(Vec2 delta) const { return !multiPage() || std::abs(delta.y) > std::abs(delta.x); }

void ToolPageControl::takeToolOut() {
  toolTakenOut = true;
  manager().setToolInScroll(false);
}

void ToolPageControl::maskTouchEnd(const Touch& touch) {
  manager().setToolInScroll(false);
  if (std::exchange(toolTouched, false)) manager().toolTouchEnd(touch);
  // During a slide the page is off its place anyway, and a tap must not pass for a swipe.
  if (!toolTakenOut) handleReleaseLogic(std::abs(draggedBy_) > ToolManager::kDragDistance);
}

void ToolPageControl::handleMoveLogic(const Touch& touch) {
  draggedBy_ += touch.delta().x;
  scrollPages(touch.delta().x);
}

void ToolPageControl::handleReleaseLogic(bool allowTurn) {
  doLayout();
  if (pages.empty()) return;
  const float offset = pages[curPage]->getPosition().x;
  const long neighbour = getCurPageIndex() + (offset < 0 ? 1 : -1);
  const bool turns = allowTurn && std::abs(offset) >= width() / kTurnDivisor && hasPage(neighbour);
  scrollToPage(turns ? neighbour : getCurPageIndex(), turns);
}

}  // namespace game
