/*
 * Finds the touch areas of models and guests by their tags and taps or drags them as a finger
 * would.
 */
#include "tests/scene/hub/HubPlayer.h"

#include "Classes/scene/home/HomeScene.h"
#include "Classes/scene/map/MapScene.h"

namespace game::hub {
namespace {

Node* pickArea(int tag) {
  return GameSession::findIf([=](Node& node) { return node.getTag() == tag && dynamic_cast<TouchLayer*>(&node); });
}

}  // namespace

void tapModel(GameSession& game, int model) { game.tap(pickArea(model)); }

bool playToMap(GameSession& game, int model) {
  game.launch();
  if (!game.waitFor<HomeScene>()) return false;
  tapModel(game, model);
  // The first tap shows the model, the second chooses her.
  tapModel(game, model);
  return game.waitFor<MapScene>() && game.runUntil([&] { return game.find<ScrollView>()->getOffset() == 0; });
}

Vec2 scrollTo(GameSession& game, Guest guest) {
  constexpr int kMostSwipes = 20, kFramesToRest = 10;
  constexpr float kLongestSwipe = 280, kShortestSwipe = 60;
  const Node* area = pickArea(static_cast<int>(guest));
  const Vec2 grip(visibleSize().width / 2, 20);
  for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
    // Positive when the guest is left of the centre, as the map has to be dragged right then. A
    // guest 400 points to the right gives -400, cut to -280.
    const float way = glm::clamp(grip.x - game.centerOf(area).x, -kLongestSwipe, kLongestSwipe);
    game.touchDown(grip);
    // The finger goes down first to stop the map, and is cancelled so that it does not count as a
    // tap.
    if (std::abs(way) < kShortestSwipe) return game.touchCancel(), game.centerOf(area);
    game.slideTo(grip + Vec2(way, 0), 4);
    // Resting before the release keeps the map from gliding on.
    game.runFrames(kFramesToRest);
    game.touchUp();
  }
  return game.centerOf(area);
}

bool visit(GameSession& game, Guest guest) {
  if (!game.waitFor<MapScene>()) return false;
  game.tap(scrollTo(game, guest));
  return game.runUntil([] { return director().isFading(); }, 2);
}

void answerDialog(GameSession& game, bool yes) {
  game.runSeconds(1);
  game.tapNamed(yes ? "popup_btn_yes" : "popup_btn_no");
  game.runSeconds(0.8f);
}

}  // namespace game::hub
