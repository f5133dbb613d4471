/*
 * Turns dress-up actions into touches and judges them by the picture that ends up on the model's
 * bone. A category has to be open before its items can be reached, so both ways of putting
 * something on go through openCategory first.
 */
#include "tests/scene/dressup/DressUpPlayer.h"

#include "Classes/scene/dressup/DressUpScene.h"

namespace game::dressup {
namespace {

constexpr Vec2 kWaist{340, 540};

CheckBox* findBox(const std::string& name) { return dynamic_cast<CheckBox*>(GameSession::findNamed(name)); }

}  // namespace

std::string worn(const std::string& category, int part) {
  const auto* scene = GameSession::find<DressUpScene>();
  const auto* item = scene ? scene->getModel()->getDisplay<Sprite>(format("%s_%d", category.c_str(), part)) : nullptr;
  return item && item->getTexture() ? item->getTexture()->path() : "";
}

bool wears(const std::string& category, long index) {
  // The leading slash keeps numbers apart: top 4 matches "/top/4.png" but not "/top/14.png". Only
  // the category's first bone is looked at.
  return worn(category).ends_with(format("/%s/%ld.png", category.c_str(), index));
}

bool openCategory(GameSession& game, const std::string& category) {
  const CheckBox* box = findBox(category);
  const CheckBox* tableSwitch = findBox("dress_down");
  const Node* row = game.findNamed("Scroll_dress");
  if (!box || !tableSwitch || !row) return false;
  // Tapping the box of an open category would send its grid away, so this returns before any
  // touch.
  if (box->isSelected()) return true;
  if (tableSwitch->isSelected()) game.tap(tableSwitch);
  if (!waitUntilUnlocked(game)) return false;
  game.tap(swipeIntoView(game, *row, *box));
  game.runSeconds(0.8f);
  return box->isSelected();
}

void liftItem(GameSession& game, long index) {
  game.touchDown(reachGridItem(game, index));
  game.runSeconds(0.45f);
}

bool putOnByTap(GameSession& game, const std::string& category, long index) {
  if (!openCategory(game, category)) return false;
  game.tap(reachGridItem(game, index));
  // After a tap the screen stays locked until the item is on, so the bone is read only then. A
  // drag is checked right after the release.
  return waitUntilUnlocked(game) && wears(category, index);
}

bool putOnByDrag(GameSession& game, const std::string& category, long index) {
  if (!openCategory(game, category)) return false;
  liftItem(game, index);
  game.slideTo(game.design(kWaist));
  game.touchUp();
  return wears(category, index);
}

bool dress(GameSession& game) {
  return putOnByTap(game, "top", 2) && putOnByDrag(game, "bottom", 3) && putOnByTap(game, "shoes", 4) &&
         putOnByDrag(game, "accessories", 3);
}

bool finish(GameSession& game) {
  if (!waitUntilUnlocked(game)) return false;
  game.tapNamed("public_btn_next_1");
  return game.runUntil([] { return SceneManager::getInstance()->isBetweenScenes(); }, 1);
}

}  // namespace game::dressup
