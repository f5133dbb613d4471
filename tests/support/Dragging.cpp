/*
 * Finds things in the running scene by picture or data, works out where a finger must go to move
 * them, and reads what the scene shows. findPicture() takes the first of findPictures(), and
 * reachGridItem() hands its item to swipeIntoView(). isFramed(), hasBadge() and progress() expect
 * their grid or gauge to be there.
 */
#include "tests/support/Dragging.h"

#include "Classes/depends/component/gridview/GridView.h"
#include "Classes/depends/component/gridview/IAPAdapterM.h"
#include "Classes/ui/ScreenLock.h"
#include "engine/core/Log.h"
#include "engine/scene/ProgressBar.h"

namespace game {
namespace {

bool showsOverlay(long index, int tag) {
  const Node* overlay = GameSession::find<GridView>()->getItemNode(index)->getChildByTag(tag);
  return overlay && overlay->isVisible();
}

}  // namespace

std::vector<Sprite*> findPictures(const std::string& text) {
  std::vector<Sprite*> sprites = GameSession::findAll<Sprite>();
  std::erase_if(sprites, [&](const Sprite* sprite) {
    return !sprite->isShown() || !sprite->getTexture() || sprite->getTexture()->path().find(text) == text.npos;
  });
  return sprites;
}

Sprite* findPicture(const std::string& text) {
  const std::vector<Sprite*> sprites = findPictures(text);
  return sprites.empty() ? nullptr : sprites.front();
}

HBSprite* findByData(const std::string& data) {
  for (HBSprite* sprite : GameSession::findAll<HBSprite>()) {
    if (sprite->getData() == data) return sprite;
  }
  return nullptr;
}

void steerTo(GameSession& game, const HBSprite& held, Vec2 target, int frames) {
  // Both points are fractions of the sprite's size. For 100 by 200, a drag point of (0.5, 0.2), a
  // response point of (0.5, 0.9) and a target of (300, 400), the finger goes to (300, 260).
  const Vec2 finger = target + held.getContentSize().extent() * (held.getDragPoint() - held.getResponsePoint());
  game.slideTo(finger, frames);
  // A sprite with a drag point follows the finger one move late.
  game.touchMove(finger + Vec2(1, 0));
}

Vec2 swipeIntoView(GameSession& game, const Node& list, const Node& item) {
  constexpr int kMostSwipes = 10;
  constexpr float kStrokesInSight = 1.35f;  // the window ends at one and a half
  const Rect window = list.getWorldBounds();
  const Vec2 stroke =
      window.size.width > window.size.height ? Vec2(window.size.width / 3, 0) : Vec2(0, window.size.height / 3);
  // The item's distance along the list, counted in strokes and signed. In a window 900 wide a
  // stroke is 300, so an item 600 right of the middle has a lead of 2; one swipe to the left makes
  // it 1, which is in sight.
  const auto lead = [&] { return glm::dot(game.centerOf(&item) - window.center(), stroke) / glm::dot(stroke, stroke); };
  for (int swipe = 0; swipe < kMostSwipes && std::abs(lead()) > kStrokesInSight; ++swipe) {
    const Vec2 end = window.center() - stroke * glm::sign(lead());
    game.touchDown(window.center());
    game.slideTo(end, 6);
    // The finger comes to rest, so that the list does not coast.
    game.slideTo(end + Vec2(0.1f), 12);
    game.touchUp();
    game.runSeconds(0.4f);
  }
  return game.centerOf(&item);
}

Vec2 reachGridItem(GameSession& game, long index) {
  const auto* grid = game.find<GridView>();
  const Node* item = grid ? grid->getItemNode(index) : nullptr;
  return verify(item) ? swipeIntoView(game, *grid, *item) : Vec2(0, 0);
}

bool isFramed(long index) { return showsOverlay(index, IAPAdapter::kSelectionTag); }

bool hasBadge(long index) { return showsOverlay(index, IAPAdapterM::kBadgeTag); }

float progress() { return GameSession::find<ProgressBar>()->getPercentage(); }

bool waitUntilUnlocked(GameSession& game) {
  return game.runUntil([] { return ScreenLock::count() == 0; }, 3);
}

}  // namespace game
