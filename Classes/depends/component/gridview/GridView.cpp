// The grid's items, their layout and the touches on them. Its motion is in GridViewScrolling.cpp.
#include "Classes/depends/component/gridview/GridView.h"

#include <algorithm>
#include <numeric>

#include "Classes/ui/touch/Touching.h"
#include "Classes/util/Callback.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

// The whole path of a finger that still counts as tapping.
constexpr float kTapTravel = 10;
constexpr int kContainerZ = 1;

}  // namespace

GridView* GridView::create(Size viewSize) {
  return createWith<GridView>([&](GridView& grid) { return grid.initWithSize(viewSize); });
}

bool GridView::initWithSize(Size viewSize) {
  if (!Layer::init()) return false;
  setContentSize(viewSize);
  setIgnoresAnchor(false);

  container_ = Layer::create();
  container_->setContentSize(viewSize);
  container_->setIgnoresAnchor(false);
  // With its anchor at the top left, the container grows to the right and downwards when
  // doLayout() resizes it, and that corner stays put.
  container_->setAnchor({0, 1});
  addChild(container_, kContainerZ);
  setContentOffset(0);

  setTouchEnabled(true);
  scheduleUpdate();
  return true;
}

void GridView::setDirection(Direction direction, int count) {
  direction_ = direction;
  // At least one lane is needed, since doLayout() takes remainders by this number.
  itemsAcross_ = std::max(count, 1);
}

void GridView::setHSpace(float gap) {
  gap_.x = gap;
  layoutDirty_ = true;
}

void GridView::setVSpace(float gap) {
  gap_.y = gap;
  layoutDirty_ = true;
}

void GridView::setMargins(const Margins& margins) {
  margins_ = margins;
  layoutDirty_ = true;
}

void GridView::addGridChild(Node* node) {
  if (!node) return;
  items_.emplace_back(node);
  container_->addChild(node);
  layoutDirty_ = true;
}

void GridView::addGridChildren(const Adapter::Items& nodes) {
  for (Node* node : nodes) addGridChild(node);
}

void GridView::removeItem(Node* node) {
  const long index = indexOfItem(items_, node);
  if (index < 1) return;
  // The node leaves its parent while items_ still holds it; after the erase it may be gone.
  node->removeFromParent();
  items_.erase(items_.begin() + (index - 1));
  layoutDirty_ = true;
}

Node* GridView::getItemNode(long index) const {
  return index >= 1 && index <= std::ssize(items_) ? items_[index - 1].get() : nullptr;
}

void GridView::refresh() {
  layoutDirty_ = true;
  if (adapter_) adapter_->refresh();
}

// Items fill one line across the axis after another. Until they are placed, y counts down from the content's top.
void GridView::doLayout() {
  // Vec2 is indexed by axis, 0 for x and 1 for y, so the same sums serve both directions.
  const int along = isHorizontal() ? 0 : 1, across = 1 - along;
  const Vec2 start(margins_.left, margins_.top);
  std::vector<Vec2> centers;
  std::vector<float> laneBreadths(itemsAcross_);
  Vec2 corner = start, content = start;
  for (size_t i = 0; i < items_.size(); ++i) {
    const size_t lane = i % itemsAcross_;
    // A new line starts beyond the farthest end so far. With two lanes, gaps of 10, no margins and
    // items of 100x50, 100x80 and 100x60, the third item starts at y = 90 and its centre is (50,
    // 120).
    if (lane == 0 && i > 0) {
      corner[along] = content[along] + gap_[along];
      corner[across] = start[across];
    }
    const Vec2 extent = items_[i]->getContentSize().extent();
    centers.push_back(corner + extent / 2.f);
    corner[across] += extent[across] + gap_[across];
    content[along] = std::max(content[along], corner[along] + extent[along]);
    laneBreadths[lane] = std::max(laneBreadths[lane], extent[across]);
  }
  // Adds up the broadest item of each lane, which is at least as broad as the broadest line. Gaps
  // beside empty lanes count too.
  content[across] += std::accumulate(laneBreadths.begin(), laneBreadths.end(), gap_[across] * (itemsAcross_ - 1));

  const Vec2 view = getContentSize().extent();
  // Content smaller than the window is enlarged to it, which makes the end offset 0 and leaves no
  // room to scroll.
  const Vec2 size = glm::max(content + Vec2(margins_.right, margins_.bottom), view);
  container_->setContentSize(Size(size));
  // The sign follows the direction: a view of 300 over a width of 500 gives -200, a view of 400
  // over a height of 1000 gives 600.
  endOffset_ = isHorizontal() ? view.x - size.x : size.y - view.y;
  // A second pass is needed because turning y upwards takes the full height, which is known only
  // now.
  for (size_t i = 0; i < items_.size(); ++i) {
    items_[i]->setIgnoresAnchor(false);
    items_[i]->setAnchor(kAnchorCenter);
    items_[i]->setPosition({centers[i].x, size.y - centers[i].y});
  }
  layoutDirty_ = false;
}

void GridView::visit(Renderer& renderer, const Transform& parentToTarget) {
  // Layout waits for the next visible frame, so many changes cost one pass. Until then item
  // positions and endOffset_ are still the old ones.
  if (isVisible() && layoutDirty_) doLayout();
  Layer::visit(renderer, parentToTarget);
}

void GridView::drawContent(Renderer& renderer, const Transform& toTarget) {
  renderer.withScissor(transformRect(toTarget, getLocalBounds()), [&] { Layer::drawContent(renderer, toTarget); });
}

void GridView::setTouchEnabled(bool enabled) {
  // The former listener goes first, or enabling twice would leave two of them bound.
  if (listener_) removeTouchListener(listener_);
  listener_ = enabled ? bindTouches(this, Swallow::Yes, &GridView::touchBegin, &GridView::touchMove,
                                    &GridView::touchEnd, &GridView::touchCancel)
                      : nullptr;
}

Node* GridView::itemAt(Vec2 world) const {
  for (Node* item : items_)
    if (Rect(item->convertToWorldSpace({0, 0}), item->getContentSize()).contains(world)) return item;
  return nullptr;
}

bool GridView::touchBegin(const Touch& touch) {
  // Items scrolled out of the window still have a place in the world where itemAt() would find
  // them, so the window is tested first.
  if (!isVisible() || !getViewRect().contains(touch.location)) return false;
  autoScroll_.reset();
  velocity_ = 0;
  offsetAtTouch_ = offset_;
  touchTravel_ = 0;
  pressedItem_ = itemAt(touch.location);
  if (adapter_ && pressedItem_) adapter_->itemDown(pressedItem_);
  return true;
}

void GridView::touchMove(const Touch& touch) {
  // The last movement before the release becomes the speed with which coasting starts.
  velocity_ = alongAxis(touch.delta());
  // Outside the window the content stops following and settles as after a release. When the finger
  // returns, the next move reports SCROLL_BEGAN again.
  if (getViewRect().contains(touch.location))
    handleMoveLogic(touch);
  else
    handleReleaseLogic(touch);

  // Adds up the path, not the distance from the start: 6 points out and 6 back make 12, which ends
  // the press.
  touchTravel_ += glm::length(touch.delta());
  if (touchTravel_ > kTapTravel) cancelPress();
}

void GridView::touchEnd(const Touch& touch) {
  report(ScrollState::TOUCH_ENDED);
  handleReleaseLogic(touch);
  // The press is cleared before the callbacks run, and the strong reference keeps the item alive
  // even if they remove it.
  if (const RefPtr<Node> item = std::exchange(pressedItem_, nullptr).lock()) {
    if (adapter_) adapter_->itemUp(item);
    // The items may have been exchanged under the finger.
    if (const long index = indexOfItem(items_, item); index >= 1) callIfSet(itemClick_, this, index);
  }
  if (inertia_) startInertia();
}

void GridView::touchCancel(const Touch& touch) {
  report(ScrollState::TOUCH_ENDED);
  handleReleaseLogic(touch);
  cancelPress();
}

void GridView::cancelPress() {
  const RefPtr<Node> item = std::exchange(pressedItem_, nullptr).lock();
  if (adapter_ && item) adapter_->itemCancel(item);
}

void GridView::handleMoveLogic(const Touch& touch) {
  // Scrolling comes first, so that the report carries the new offset.
  scrollBy(alongAxis(touch.delta()));
  report(std::exchange(dragging_, true) ? ScrollState::SCROLLING : ScrollState::SCROLL_BEGAN);
}

void GridView::handleReleaseLogic(const Touch&) {
  dragging_ = false;
  countAdjustDistance();
}

}  // namespace game
