/*
 * Keeps a row of dot sprites for a tray's pages. Pictures come first, because layOut() does
 * nothing without the normal one. select() comes after layOut(), since it reaches only the dots
 * that exist and a new dot's mark has not been hidden yet.
 */
#include "Classes/depends/component/runtimetool/tool_core/PageDots.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace game {
namespace {

constexpr int kDotZ = 100;
constexpr int kMarkTag = 1001;
constexpr float kGap = 20;

Texture* loadDot(const std::string& path) {
  Texture* picture = textures().load(path);
  if (!picture) logInfo("not found img:%s", path.c_str());
  return picture;
}

}  // namespace

bool PageDots::setPictures(const std::string& normal, const std::string& selected) {
  Texture* picture = loadDot(normal);
  if (!picture) return false;
  normal_ = picture;
  selected_ = loadDot(selected);
  for (Sprite* dot : std::exchange(dots, {})) dot->removeFromParent();
  return true;
}

void PageDots::addDot() {
  Sprite* dot = dots.emplace_back(Sprite::create(normal_));
  // Without a selected picture the mark is an empty sprite, so select() still finds a child under
  // the tag.
  Sprite* mark = selected_ ? Sprite::create(selected_) : Sprite::create();
  mark->setPosition(normal_->size().center());
  dot->addChild(mark, 0, kMarkTag);
  tray_.addChild(dot, kDotZ);
}

void PageDots::layOut(long pageCount) {
  if (!normal_) return;
  while (std::ssize(dots) < pageCount) addDot();
  const Size size = normal_->size();
  // The last dot has no gap after it. With dots 10 wide, 3 pages and a tray of 200, the row is 70
  // wide and the centres lie at 70, 100 and 130.
  const float rowWidth = (size.width + kGap) * pageCount - kGap;
  float x = std::trunc((tray_.getContentSize().width - rowWidth + size.width) / 2);
  for (Sprite* dot : dots) {
    dot->setPosition({x, size.height / 2});
    x += size.width + kGap;
  }
}

void PageDots::select(long index) {
  // An index outside the row hides every mark.
  for (long dot = 0; dot < std::ssize(dots); ++dot) dots[dot]->getChildByTag(kMarkTag)->setVisible(dot == index);
}

}  // namespace game
