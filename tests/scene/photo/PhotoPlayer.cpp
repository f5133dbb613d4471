/*
 * Plays the photo scene by pressing buttons found by name. `press` gives no answer itself, so the
 * functions built on it judge success by what is on screen or in the host afterwards. `settle` has
 * to come first, and again after a video.
 */
#include "tests/scene/photo/PhotoPlayer.h"

#include "Classes/scene/photo/PhotoScene.h"
#include "tests/support/Dragging.h"

namespace game::photo {

bool settle(GameSession& game) {
  if (!game.waitFor<PhotoScene>()) return false;
  game.runSeconds(1);
  return true;
}

void press(GameSession& game, const std::string& name) {
  // A layout's own "btn_mail" is hidden, and comes before the one that is meant.
  const Node* button = game.findIf([&](Node& node) { return node.getName() == name && node.isShown(); });
  // A missing button is only logged; the caller notices it when the expected change does not come.
  if (!button) return logError("There is no \"%s\" to press", name.c_str());
  game.tap(button);
  game.runSeconds(0.6f);
}

bool isShown(const std::string& name) {
  const Node* node = GameSession::findNamed(name);
  return node && node->isShown();
}

bool chooseFriend(GameSession& game, int number) {
  // Number 0 is the card for nobody, which has its own name but is otherwise handled like the
  // rest.
  const std::string card = number == 0 ? "btn_no" : format("btn_people_%d", number);
  press(game, "btn_people");
  if (VideoUnlock::isItemLocked("photoman", number)) {
    // On a locked card the first press leads to the video, and the press below then chooses the
    // friend.
    press(game, card);
    if (!game.sitThroughAd() || !settle(game)) return false;
  }
  press(game, card);
  // The picture must be there and the card hidden again, which shows that the panel has closed.
  return findPicture(format("content/show/people_%d.png", number)) && !isShown(card);
}

bool chooseBackground(GameSession& game, int number) {
  press(game, "btn_bg");
  press(game, format("show_btn_bg%d", number));
  return findPicture(format("photo_bg%d.jpg", number)) && !isShown("show_btn_close");
}

bool toggleEffect(GameSession& game, int number) {
  const auto* box = dynamic_cast<CheckBox*>(game.findNamed(format("btn_particle_%d", number)));
  if (!box) return false;
  // A width below 1 means that the panel with the boxes is folded away, so it is opened before the
  // tap.
  if (box->getWorldBounds().size.width < 1) press(game, "btn_particle");
  const bool wasOn = box->isSelected();
  game.tap(box);
  // Compares with the state before, so the same call serves to switch an effect on or off.
  return box->isSelected() != wasOn;
}

bool toggleAllEffects(GameSession& game) {
  for (int number = 1; number <= kEffectCount; ++number)
    if (!toggleEffect(game, number)) return false;
  game.runSeconds(4);
  return true;
}

bool takePhoto(GameSession& game) {
  press(game, "btn_camera");
  return isShown("RenderSprite");
}

bool mailPhoto(GameSession& game) {
  // The count is taken before the press, so mails from earlier in the session do not matter and
  // exactly one more is required.
  const size_t before = game.host.mails().size();
  press(game, "btn_mail");
  return game.host.mails().size() == before + 1;
}

bool closePhoto(GameSession& game) {
  press(game, "show_frame_close");
  return !isShown("RenderSprite");
}

bool finish(GameSession& game) {
  game.tapNamed("public_btn_next");
  return game.runUntil([] { return director().isFading(); }, 2);
}

}  // namespace game::photo
