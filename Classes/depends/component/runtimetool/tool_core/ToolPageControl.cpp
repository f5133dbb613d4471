/*
 * Holds the tools on pages side by side and moves all pages together. Adding a tool or setting a
 * page marks the layout dirty, and doLayout() puts the pages in place before the next drawing,
 * slide or gesture. A slide sets curPage at its start; update() then carries the pages there frame
 * by frame and marks the dot on arrival. curPage and the vectors count from 0, while the calls
 * that turn to a page or look up a tool count from 1.
 */
#include "Classes/depends/component/runtimetool/tool_core/ToolPageControl.h"

#include <algorithm>

#include "Classes/ui/touch/Touching.h"
#include "Classes/util/Callback.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr float kTurnSeconds = 0.2f;
constexpr Vec2 kAnchorFoot{0.5f, 0};

}  // namespace

bool ToolPageControl::init(float height) {
  setContentSize({visibleSize().width, height});
  setIgnoresAnchor(false);
  bindTouches(this, Swallow::Yes, &ToolPageControl::maskTouchBegin, &ToolPageControl::maskTouchMove,
              &ToolPageControl::maskTouchEnd, &ToolPageControl::maskTouchEnd);
  return true;
}

void ToolPageControl::setIndicate(const std::string& normalImage, const std::string& selectedImage) {
  if (!dots_.setPictures(normalImage, selectedImage)) return;
  dots_.layOut(getPageCount());
  setSelected(curPage);
}

void ToolPageControl::addTool(Tool* tool, long pageIndex) {
  // With 3 pages, index 7 becomes 3 and opens a fourth page, and -1 becomes 0.
  pageIndex = std::clamp(pageIndex, 0L, getPageCount());
  if (pageIndex == getPageCount()) {
    Layer* page = pages.emplace_back(Layer::create());
    page->setContentSize(getContentSize());
    page->setPositionX(getPositionXByIndex(pageIndex));
    addChild(page);
    pageTools.emplace_back();
  }
  pages[pageIndex]->addChild(tool);
  pageTools[pageIndex].push_back(tool);
  spreadTools(pageIndex);
  layoutDirty = true;
}

void ToolPageControl::spreadTools(long pageIndex) {
  const auto& tools = pageTools[pageIndex];
  for (size_t index = 0; index < tools.size(); ++index) {
    tools[index]->setAnchor(kAnchorFoot);
    // Each tool stands in the middle of an equal share of the width: 3 tools on 900 stand at 150,
    // 450 and 750.
    tools[index]->setPosition({(index + 0.5f) * width() / tools.size(), marginBottom});
  }
}

const std::vector<RefPtr<Tool>>& ToolPageControl::getTools(long page) const {
  static const std::vector<RefPtr<Tool>> kNone;
  return hasPage(page) ? pageTools[page - 1] : kNone;
}

Tool* ToolPageControl::getTool(long page, long index) const {
  const auto& tools = getTools(page);
  return index >= 1 && index <= std::ssize(tools) ? tools[index - 1].get() : nullptr;
}

Tool* ToolPageControl::getTool(long page, const std::string& tag) const {
  for (Tool* tool : getTools(page))
    if (tool->getToolTag() == tag) return tool;
  return nullptr;
}

Tool* ToolPageControl::getTool(const std::string& tag) const {
  for (long page = 1; page <= getPageCount(); ++page)
    if (Tool* tool = getTool(page, tag)) return tool;
  return nullptr;
}

void ToolPageControl::setPage(long page) {
  if (page < 1) return;
  // There is no upper check: doLayout() brings a number that is too high down to the last page, so
  // a page can be set before its tools are added.
  curPage = page - 1;
  autoScrolling = false;
  layoutDirty = true;
}

void ToolPageControl::scrollToPage(long page, bool fireCallback) {
  if (!hasPage(page)) return;
  startAutoScroll(page, kTurnSeconds);
  if (fireCallback) callIfSet(pageChangeCallback, page);
}

void ToolPageControl::scrollToPage(long page, float seconds, PageCallback done) {
  if (!hasPage(page) || seconds < 0) return;
  // A slide that takes no time would divide by zero in startAutoScroll().
  if (seconds == 0) {
    setPage(page);
    return callIfSet(done, page);
  }
  startAutoScroll(page, seconds);
  runAction(act::after(seconds, [done, page] { callIfSet(done, page); }));
}

void ToolPageControl::startAutoScroll(long page, float seconds) {
  doLayout();  // the slide starts from where a setPage() just before has put the pages
  curPage = page - 1;
  // A page at x = 640 gives a distance of -640 and, over 0.2 seconds, a speed of 3200.
  autoScrollDistance = -pages[curPage]->getPosition().x;
  autoScrollSpeed = std::abs(autoScrollDistance) / seconds;
  autoScrolling = true;
}

// The first and the last page can be pulled half way off the tray.
void ToolPageControl::scrollPages(float distance) {
  if (pages.empty()) return;
  const float slack = width() / 2;
  // With a width of 640 and two pages at 0 and 640, the distance is kept between -960 and 320, so
  // a pull of 500 to the right moves them by 320.
  distance = std::clamp(distance, -slack - pages.back()->getPosition().x, slack - pages.front()->getPosition().x);
  for (Layer* page : pages) page->setPositionX(page->getPosition().x + distance);
}

void ToolPageControl::doLayout() {
  if (!std::exchange(layoutDirty, false)) return;
  // Without pages the min gives -1, and the max, applied last, makes that 0.
  curPage = std::max(std::min(curPage, getPageCount() - 1), 0L);
  for (long index = 0; index < getPageCount(); ++index) pages[index]->setPositionX(getPositionXByIndex(index));
  dots_.layOut(getPageCount());
  setSelected(curPage);
}

void ToolPageControl::onEnter() {
  Layer::onEnter();
  scheduleUpdate();
}

void ToolPageControl::update(float seconds) {
  if (!autoScrolling) return;
  const float reach = autoScrollSpeed * seconds;
  // The last step is cut to what is left, so the distance reaches exactly 0 and the comparison
  // below can rely on it.
  const float step = std::clamp(autoScrollDistance, -reach, reach);
  scrollPages(step);
  autoScrollDistance -= step;
  autoScrolling = autoScrollDistance != 0;
  if (!autoScrolling) setSelected(curPage);
}

void ToolPageControl::visit(Renderer& renderer, const Transform& parentToTarget) {
  doLayout();
  Layer::visit(renderer, parentToTarget);
}

}  // namespace game
