/*
 * Builds a vertical grid on a layout's panel and moves it in and out with the scene's timelines.
 * addTo leaves it hidden; show plays the way in, while hide plays the way out and makes the grid
 * invisible half a second later. The action tagged kLeaveAction marks that half second, and show
 * and hide both go by the state that isOpen derives from it.
 */
#include "Classes/scene/common/SlidingGrid.h"

#include "Classes/depends/component/gridview/IconCache.h"
#include "Classes/scene/common/Props.h"

namespace game {
namespace {

constexpr float kPanelEnds = 100, kShiftRight = 25, kItemGap = 10;
constexpr float kRollSeconds = 0.5f, kLeaveSeconds = 0.5f;
constexpr Vec2 kNudge{150, 0};
constexpr float kNudgeSeconds = 0.25f, kRollAfterNudgeSeconds = 0.1f;
constexpr int kLeaveAction = 1;

}  // namespace

SlidingGrid* SlidingGrid::addTo(StudioLayer& scene, Slides slides, float lift) {
  Node* panel = StudioLayer::findViewByName(scene.getRoot(), "dress_item");
  if (!panel) return nullptr;
  const Size room = panel->getContentSize();
  SlidingGrid* grid = autorelease(makeRef<SlidingGrid>(scene, std::move(slides)));
  grid->initWithSize({room.width, room.height - kPanelEnds});
  grid->setPosition(room.center() + Vec2(kShiftRight, lift));
  grid->setDirection(Direction::VERTICAL, 1);
  grid->setVSpace(kItemGap);
  grid->setVisible(false);
  panel->addChild(grid);
  return grid;
}

Adapter::Items SlidingGrid::loadTiles(const std::string& folder) {
  Adapter::Items tiles;
  for (Node* icon : IconCache::loadIcons(folder)) {
    // A bad background gives an empty sprite, so the icon still gets its tile.
    Sprite* tile = orBlank(Sprite::create("content/public/iconBg.png"));
    icon->setName("icon");
    icon->setPosition(tile->getContentSize().center());
    tile->addChild(icon, 1);
    tiles.push_back(tile);
  }
  return tiles;
}

void SlidingGrid::show() {
  if (isOpen()) return nudge();
  // Without this, a hide that is still waiting would make the reopened grid invisible.
  stopAction(kLeaveAction);
  scene_.playTimeline(slides_.in);
  setVisible(true);
  // Rolling back from the far end tells the player that there is more below.
  scrollToLeftAndTop(kRollSeconds, true);
}

void SlidingGrid::hide() {
  if (!isOpen()) return;
  scene_.playTimeline(slides_.out);
  runAction(act::sequence({act::delay(kLeaveSeconds), act::hide()}), kLeaveAction);
}

bool SlidingGrid::isLeaving() const { return hasAction(kLeaveAction); }

void SlidingGrid::nudge() {
  // A nudge asked for while one runs is dropped. The two moves cancel out, 150 to the right and
  // 150 back, so the grid ends where it began.
  if (std::exchange(gridNudging, true)) return;
  const auto settle = [this] {
    gridNudging = false;
    scrollToLeftAndTop(kRollAfterNudgeSeconds, true);
  };
  runAction(
      act::sequence({act::moveBy(kNudgeSeconds, kNudge), act::moveBy(kNudgeSeconds, -kNudge), act::call(settle)}));
}

}  // namespace game
