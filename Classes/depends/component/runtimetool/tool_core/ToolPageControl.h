#pragma once

#include <functional>

#include "Classes/depends/component/runtimetool/tool_core/PageDots.h"
#include "Classes/depends/component/runtimetool/tool_core/Tool.h"
#include "engine/scene/Layer.h"

namespace game {

// The tray: a strip as wide as the screen with pages of tools, placed by its centre. A flat swipe turns its pages;
// a steep drag, a hold or an upward pull takes the touched tool out. Pages count from 1 unless a comment says
// otherwise.
class ToolPageControl : public Layer {
 public:
  using PageCallback = std::function<void(long page)>;

  static ToolPageControl* create(float height) { return createObject<ToolPageControl>(height); }
  bool init(float height);

  // The height at which tools added from now on stand.
  void setMarginBottom(float y) { marginBottom = y; }
  // Hears of the pages that swipes turn to.
  void setPageChaneCallback(PageCallback callback) { pageChangeCallback = std::move(callback); }
  void setIndicate(const std::string& normalImage, const std::string& selectedImage);
  // Marks the dot of a page, counted from 0.
  void setSelected(long index) { dots_.select(index); }

  // `pageIndex` counts from 0. Any index beyond the last page opens one new page.
  void addTool(Tool* tool, long pageIndex);
  void addTool(Tool* tool) { addTool(tool, getPageCount()); }
  // Null when there is no such tool. The index counts from 1, in the order of adding.
  Tool* getTool(long page, long index) const;
  Tool* getTool(long page, const std::string& tag) const;
  Tool* getTool(const std::string& tag) const;
  // Empty when there is no such page.
  const std::vector<RefPtr<Tool>>& getTools(long page) const;

  long getPageCount() const { return std::ssize(pages); }
  long getCurPageIndex() const { return curPage + 1; }
  const std::vector<RefPtr<Layer>>& getPages() const { return pages; }
  // Where a page, counted from 0, comes to rest.
  float getPositionXByIndex(long index) const { return width() * (index - curPage); }
  void setPage(long page);
  void scrollToPage(long page, bool fireCallback);
  void scrollToPage(long page, float seconds, PageCallback done);

  void onEnter() override;
  void update(float seconds) override;
  void visit(Renderer& renderer, const Transform& parentToTarget) override;

 private:
  using Node::init;

  float width() const { return getContentSize().width; }
  bool hasPage(long page) const { return page >= 1 && page <= getPageCount(); }
  bool multiPage() const { return getPageCount() > 1; }
  void spreadTools(long pageIndex);
  void doLayout();
  void startAutoScroll(long page, float seconds);
  void scrollPages(float distance);

  bool maskTouchBegin(const Touch& touch);
  void maskTouchMove(const Touch& touch);
  void maskTouchEnd(const Touch& touch);
  void decideGesture(const Touch& touch);
  bool canDragTool(Vec2 delta) const;
  void takeToolOut();
  void handleMoveLogic(const Touch& touch);
  void handleReleaseLogic(bool allowTurn);

  std::vector<RefPtr<Layer>> pages;
  std::vector<std::vector<RefPtr<Tool>>> pageTools;
  PageDots dots_{*this};
  float marginBottom = 0;
  long curPage = 0;
  bool layoutDirty = false;
  PageCallback pageChangeCallback;

  bool autoScrolling = false;
  float autoScrollDistance = 0, autoScrollSpeed = 0;

  bool toolTouched = false, toolTakenOut = false;
  float moveSum = 0, upPull = 0;
  float draggedBy_ = 0;
};

}  // namespace game
