/*
 * Handles the hot stones, from the dots that show free places to the fall at the end. Picking up
 * the stone tool shows the dots, and laying a stone puts a steaming sprite over its bone and
 * refreshes them. The third stone starts a timer, after which dropStone() lets the stones fall one
 * by one and ends the dots for good.
 */
#include "Classes/scene/backspa/BackSpaScene.h"
#include "Classes/scene/common/Props.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {
namespace {

constexpr float kWarmingSeconds = 1.5f, kSecondsBetweenFalls = 1.5f;
constexpr float kLift = 25, kFall = 550;
constexpr int kStoneVoices = 2;

// One round takes 1.5 s: the ring grows and fades for 1 s and rests for 0.5 s. It ends at scale
// 1.5 and opacity 0, so both have to be reset or the next round would be invisible.
Action ripple() {
  const auto startAgain = [](Node& ring) {
    ring.setScale(0);
    ring.setOpacity(255);
  };
  return act::forever(act::sequence(
      {act::together({act::scaleTo(1, 1.5f), act::fadeOut(1)}), act::delay(0.5f), act::callWithNode(startAgain)}));
}

}  // namespace

void BackSpaScene::layStone(Tool& tool, Bone& bone) {
  Sprite* stone = addOnBack("content/backspa/stone/1.png", getBoneWorldPos(&bone));
  tool.getUseSprite()->setVisible(false);
  showBone(bone.getName());
  showTipDot();
  addHotStoneParticle(stone);
  hotStones.emplace_back(stone);
  // Tests for equality, so the drop is scheduled once, by the third stone.
  if (std::ssize(hotStones) == kStoneCount) runAction(act::after(kWarmingSeconds, [this] { dropStone(); }));
  playSound("sound/tool/stone_use.mp3");
  playSound(format("sound/model/backspa/backspa_stone%d.mp3", 1 + randomBelow(kStoneVoices)));
}

void BackSpaScene::addHotStoneParticle(Node* stone) {
  addParticle(stone, "particle/backspa_hot.plist", stone->getLocalBounds().center(), -1);
}

void BackSpaScene::showTipDot() {
  hideTipDot();
  if (stonesDropped) return;
  for (int number = 1; number <= kStoneCount; ++number) {
    // A missing bone counts as shown and is skipped here, which is why the bone found below is
    // used without a null check.
    if (isBoneShow(stoneBone(number))) continue;
    Bone* place = findBone(stoneBone(number));
    if (place->getTag() == kStoneLaid) continue;
    Sprite* dot = addOnBack("content/backspa/tipdot/dot.png", getBoneWorldPos(place));
    Sprite* ring = addPicture(dot, "content/backspa/tipdot/dot_ring.png", dot->getLocalBounds().center());
    ring->setScale(0);
    ring->runAction(ripple());
    tipDots.emplace_back(dot);
  }
}

void BackSpaScene::hideTipDot() {
  for (const WeakPtr<Sprite>& dot : std::exchange(tipDots, {})) {
    if (dot) dot->removeFromParent();
  }
}

void BackSpaScene::dropStone() {
  stonesDropped = true;
  for (int number = 1; number <= kStoneCount; ++number) hideBone(stoneBone(number));
  // A tall screen has its table lower down, and the stones are to end behind it.
  const float fall = kFall + designPoint({0, 0}).y;
  // A stone rises for 0.5 s and falls for 1 s, as long as the gap between falls. The three start
  // at 0, 1.5 and 3 s, each when the one before is gone.
  float wait = 0;
  for (const WeakPtr<Sprite>& stone : hotStones) {
    stone->runAction(act::sequence(
        {act::delay(wait), act::moveBy(0.5f, {0, kLift}), act::moveBy(1, {0, -fall}), act::removeSelf()}));
    wait += kSecondsBetweenFalls;
  }
}

}  // namespace game
