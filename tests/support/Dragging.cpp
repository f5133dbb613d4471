#include "tests/support/Dragging.h"

namespace game {

Sprite* findPicture(const std::string& text) {
  for (Sprite* sprite : GameSession::findAll<Sprite>()) {
    if (sprite->isShown() && sprite->getTexture() && sprite->getTexture()->path().find(text) != text.npos) return sprite;
  }
  return nullptr;
}

HBSprite* findByData(const std::string& data) {
  for (HBSprite* sprite : GameSession::findAll<HBSprite>()) {
    if (sprite->getData() == data) return sprite;
  }
  return nullptr;
}

void steerTo(GameSession& game, const HBSprite& held, Vec2 target, int frames) {
  const Vec2 finger = target + held.getContentSize().extent() * (held.getDragPoint() - held.getResponsePoint());
  game.slideTo(finger, frames);
  // A sprite with a drag point follows the finger one move late.
  game.touchMove(finger + Vec2(1, 0));
}

}  // namespace game
