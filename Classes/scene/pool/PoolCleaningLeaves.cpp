/*
 * Plays the net and leaf animations: a scooped leaf is thrown from the net onto a pile, and a
 * broom sweeps the pile away once no leaf is left. scoopLeaf starts a sequence on the net that
 * calls throwLeaf after the turn, and scoopLeaf itself sets the timer for sweepLeafPile. A landed
 * leaf is found again by kLeafPileTag, which links the throw to the sweep.
 */
#include "Classes/scene/common/Props.h"
#include "Classes/scene/common/Sounds.h"
#include "Classes/scene/pool/PoolCleaning.h"
#include "Classes/scene/pool/PoolCleaningLayout.h"

namespace game {
namespace {

// Where the net's handle is held to scoop each leaf. These lie in the toolbar, which has the design offset already.
constexpr Vec2 leavePoints[] = {{383, 437}, {364, 197}, {95, 236}, {264, 317}};
constexpr Vec2 kScoopPivot{0.88f, 0.9f}, kLeafInNet{0.27f, 0.39f};
constexpr float kScoopDegrees = 100;
constexpr float kScoopSeconds = 0.3f, kNetBackSeconds = 0.5f;

constexpr Vec2 kLeafPile{600, 490};
constexpr float kThrowDelay = 0.1f, kThrowSeconds = 0.3f, kThrowHeight = 20;
constexpr float kThrownScale = 0.5f, kLandedScale = 0.75f;

constexpr Vec2 kBroomStart{580, 580}, kSweep{200, 0};
constexpr float kSweepSeconds = 5, kBroomDegrees = 10;

}  // namespace

// The last leaf lands before the sweep starts: its throw begins after 0.3 s, waits 0.1 s and flies
// 0.3 s, 0.7 s in all, while the sweep waits 0.3 + 0.5 = 0.8 s. A longer throw needs a longer
// wait.
void PoolCleaning::scoopLeaf(int rectId) {
  // Read before removePiece, after which rectId no longer stands for this leaf.
  const int leaf = leaveTool.pieces[rectId]->getTag();
  leaveTool.removePiece(rectId);
  playSound("sound/ui/net_hand_out.mp3");

  HBSprite* net = leaveTool.sprite;
  net->setPicture("content/cleanpool/pool/string_bag_s.png");
  // The net takes no touches until it is home, or a second scoop could start in the middle of this
  // sequence.
  net->setEventAble(false);
  net->setAnchor(kScoopPivot);
  net->setPosition(leavePoints[leaf]);
  net->runAction(act::sequence({
      act::rotateTo(kScoopSeconds, kScoopDegrees),
      act::call([this, net] {
        // The hoop's place is measured before the anchor changes, since the anchor shifts the
        // picture about its position.
        throwLeaf();
        net->setAnchor(kAnchorCenter);
      }),
      act::together({act::moveTo(kNetBackSeconds, net->getOriginPos()), act::rotateTo(kNetBackSeconds, 0)}),
      act::call([this, net] {
        net->setPicture(leaveTool.restPicture);
        net->setEventAble(true);
        leaveTool.retireIfDone();
      }),
  }));
  // The scene keeps this appointment, as a quick sponge can send the toolbar away before the net is back.
  if (leaveTool.isDone()) scene_.runAction(act::after(kScoopSeconds + kNetBackSeconds, [this] { sweepLeafPile(); }));
}

void PoolCleaning::throwLeaf() {
  const HBSprite* net = leaveTool.sprite;
  const Vec2 hoop = net->convertToWorldSpace(net->getContentSize().extent() * kLeafInNet);
  Sprite* leaf = addPicture(scene_.getUILayer(), "content/cleanpool/clean/leaves0.png", hoop);
  leaf->setScale(kThrownScale);

  const auto land = [](Node& landed) {
    // The first leaf becomes the pile, and the others vanish into it.
    if (landed.getParent()->getChildByTag(kLeafPileTag)) landed.removeFromParent();
    landed.setTag(kLeafPileTag);
  };
  const Action flight = act::together({
      act::jumpTo(kThrowSeconds, designPoint(kLeafPile), kThrowHeight),
      act::scaleTo(kThrowSeconds, kLandedScale),
      act::rotateTo(kThrowSeconds, 180),
  });
  leaf->runAction(act::sequence({act::delay(kThrowDelay), flight, act::callWithNode(land)}));
}

void PoolCleaning::sweepLeafPile() {
  Sprite* broom = addSprite(scene_.getUILayer(), "content/cleanpool/pool/broom.png", kBroomStart, kAbovePieces);
  broom->setRotation(-kBroomDegrees);
  broom->runAction(
      act::forever(act::sequence({act::rotateTo(0.3f, kBroomDegrees), act::rotateTo(0.6f, -kBroomDegrees)})));

  // Broom and pile run the same move, so they travel 200 to the right together in 5 s. Removing
  // the broom also ends its endless rocking.
  const Action sweptAway = act::sequence({act::moveBy(kSweepSeconds, kSweep), act::removeSelf()});
  broom->runAction(sweptAway);
  if (Node* pile = scene_.getUILayer()->getChildByTag(kLeafPileTag)) pile->runAction(sweptAway);
  scene_.runAction(act::after(kSweepSeconds, [this] { finishIfClean(); }));
}

}  // namespace game
