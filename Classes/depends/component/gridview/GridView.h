#pragma once

#include <functional>
#include <optional>

#include "Classes/depends/component/gridview/Adapter.h"
#include "engine/scene/Layer.h"

namespace game {

// A clipped window onto rows and columns of items, which scrolls along one axis with inertia and springs back from
// beyond its ends. It is placed by its centre. Item indexes count from 1.
class GridView : public Layer {
 public:
  enum class Direction { HORIZONTAL, VERTICAL };
  enum class ScrollState { SCROLL_BEGAN, AUTOSCROLL_BEGAN, AUTOSCROLLING, SCROLLING, AUTOSCROLL_ENDED, TOUCH_ENDED };
  struct Margins {
    float top = 0, left = 0, right = 0, bottom = 0;
  };
  using ItemClick = std::function<void(GridView*, long index)>;
  using ScrollCallback = std::function<void(ScrollState, float offset)>;

  static GridView* create(Size viewSize);
  virtual bool initWithSize(Size viewSize);

  // `count` items lie across the direction of scrolling.
  void setDirection(Direction direction, int count);
  void setHSpace(float gap);
  void setVSpace(float gap);
  void setMargins(const Margins& margins);

  void setAdapter(Adapter* adapter) { adapter_ = adapter; }
  void addGridChild(Node* node);
  void addGridChildren(const Adapter::Items& nodes);
  void removeItem(Node* node);
  // Null outside 1 to the number of items.
  Node* getItemNode(long index) const;
  // Has the adapter refresh every item.
  void refresh();
  // Hears of a touch that began on an item and hardly moved, however long it lasted.
  void setOnItemClick(ItemClick callback) { itemClick_ = std::move(callback); }

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return listener_ != nullptr; }
  // While this is off nothing scrolls, but taps still count.
  void setScrollEnable(bool enabled) { scrollEnabled_ = enabled; }
  void setInertia(bool inertia) { inertia_ = inertia; }
  // Makes a drag come to rest a whole number of view sizes from where it began.
  void setPaging(bool paging) { paging_ = paging; }
  void setScrollCallback(ScrollCallback callback) { scrollCallback_ = std::move(callback); }

  // These scroll to the start and to the end, with `jumpFirst` all the way from the other one. They wait a frame or
  // two for new items to be laid out, and a later request replaces one that still waits.
  void scrollToLeftAndTop(float seconds, bool jumpFirst) { request_ = {false, seconds, jumpFirst}; }
  void scrollToRightAndBottom(float seconds, bool jumpFirst) { request_ = {true, seconds, jumpFirst}; }
  // How far the content has moved from its start: negative to the left, positive upwards.
  float getContentOffset() const { return offset_; }
  void setContentOffset(float offset);
  // The offset at the end.
  float getMaxOffset() const { return endOffset_; }
  // The window in the world.
  Rect getViewRect() const { return getWorldBounds(); }

  void update(float seconds) override;
  void visit(Renderer& renderer, const Transform& parentToTarget) override;

 protected:
  virtual bool touchBegin(const Touch& touch);
  virtual void touchMove(const Touch& touch);
  virtual void touchEnd(const Touch& touch);
  virtual void touchCancel(const Touch& touch);
  virtual void handleMoveLogic(const Touch& touch);
  virtual void handleReleaseLogic(const Touch& touch);
  void drawContent(Renderer& renderer, const Transform& toTarget) override;

 private:
  struct ScrollRequest {
    bool toEnd;
    float seconds;
    bool jumpFirst;
  };
  struct AutoScroll {
    float distance, seconds, remaining;
  };

  bool isHorizontal() const { return direction_ == Direction::HORIZONTAL; }
  float alongAxis(Vec2 vector) const { return isHorizontal() ? vector.x : vector.y; }
  void doLayout();
  Node* itemAt(Vec2 world) const;
  void cancelPress();

  void scrollBy(float distance);
  float clampedOffset() const;
  bool isOutOfOffset() const { return offset_ != clampedOffset(); }
  void startInertia();
  void decelerateScrolling();
  void countAdjustDistance();
  float getAdjustDistance() const;
  void scrollContentOffset(const ScrollRequest& request);
  void startAutoScroll(float distance, float seconds) { autoScroll_ = {distance, seconds, distance}; }
  void autoScroll(float seconds);
  void report(ScrollState state);

  RefPtr<Adapter> adapter_;
  RefPtr<Layer> container_;
  Adapter::Items items_;
  Direction direction_ = Direction::VERTICAL;
  int itemsAcross_ = 1;
  Vec2 gap_{0, 0};
  Margins margins_;
  bool layoutDirty_ = false;

  WeakPtr<TouchListener> listener_;
  ItemClick itemClick_;
  WeakPtr<Node> pressedItem_;
  float touchTravel_ = 0;
  bool dragging_ = false;

  ScrollCallback scrollCallback_;
  float offset_ = 0, endOffset_ = 0, offsetAtTouch_ = 0;
  float velocity_ = 0;  // points per frame
  std::optional<AutoScroll> autoScroll_;
  std::optional<ScrollRequest> request_;
  int requestFrames_ = 0;
  bool scrollEnabled_ = true, inertia_ = true, paging_ = false;
  // Shared by all grids, and set again only by an auto-scroll that reaches its end.
  static inline bool reportsAutoScrollBegan_ = true;
};

}  // namespace game
