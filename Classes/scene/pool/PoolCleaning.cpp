#include "Classes/scene/pool/PoolCleaning.h"

#include "Classes/component/depends/GameHelper.h"
#include "Classes/scene/common/Props.h"
#include "Classes/scene/common/Sounds.h"
#include "Classes/scene/pool/PoolCleaningLayout.h"
#include "Classes/scene/pool/PoolEffects.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr float kReturnSeconds = 0.3f;
constexpr float kToolbarSeconds = 0.5f;
constexpr float kBoxInSeconds = 0.3f, kBoxOutSeconds = 0.2f;
constexpr Vec2 kTipPlace{0.8f, 0.3f};
constexpr int kFadePerRub = 60, kFaintestSpot = 100;
constexpr const char* kCleanedParticle = "particle/cleandone.plist";
constexpr const char* kWhoosh = "sound/ui/woosh.mp3";

bool isBeyondScreen(const Node& box) { return box.getPosition().x > visibleSize().width; }

void slideBox(Node& box, float seconds, Vec2 goal) {
  box.stopAllActions();
  box.runAction(act::moveTo(seconds, designPoint(goal)));
}

}  // namespace

void PoolCleaning::Chore::removePiece(int rectId) {
  tool->removeRectById(rectId);
  pieces[rectId]->removeFromParent();
  pieces.erase(pieces.begin() + rectId);
}

void PoolCleaning::Chore::retireIfDone() {
  if (!isDone()) return;
  tool->setColor(kGray);
  tool->setEventAble(false);
}

void PoolCleaning::touchEventCall(Chore& chore, HBSprite::TouchEventType type) {
  using enum HBSprite::TouchEventType;
  if (type == BEGAN) takeTool(chore);
  if (type == ENDED || type == CANCELED) returnTool(chore);
}

void PoolCleaning::takeTool(Chore& chore) {
  pickedIndex.reset();
  showTips(chore.pieces);
  chore.tool->setPicture(chore.usePicture);
  if (chore.box) playSound("sound/ui/tweezers_close.mp3");
  if (&chore == &dirt_) {
    addParticle(chore.tool, "particle/cleansoap.plist", chore.tool->getContentSize().center());
  }
}

void PoolCleaning::returnTool(Chore& chore) {
  hideTips(chore.pieces);
  hideBox(chore);
  chore.tool->setPicture(chore.restPicture);
  chore.tool->removeAllChildren();
  GameHelper::lockScreen();
  chore.tool->runAction(act::sequence({act::moveTo(kReturnSeconds, chore.tool->getOriginPos()), act::call([this] { checkProgress(); })}));
}

void PoolCleaning::showTips(const Pieces& pieces) {
  for (Sprite* piece : pieces) {
    if (!piece->getChildByTag(kTipTag)) {
      Sprite* arrow = orBlank(Sprite::create("content/cleanpool/pool/arrow.png"));
      arrow->setPosition(piece->getContentSize().extent() * kTipPlace);
      arrow->runAction(arrowPulse());
      piece->addChild(arrow, 0, kTipTag);
    }
    piece->getChildByTag(kTipTag)->setVisible(true);
  }
  playSound("sound/ui/pick_up_tool.mp3");
}

void PoolCleaning::hideTips(const Pieces& pieces) {
  for (Sprite* piece : pieces) {
    piece->setVisible(true);  // It may have been picked up and never dropped.
    if (Node* arrow = piece->getChildByTag(kTipTag)) arrow->setVisible(false);
  }
}

void PoolCleaning::showBox(const Chore& chore) {
  if (isBeyondScreen(*chore.box)) slideBox(*chore.box, kBoxInSeconds, kBoxOut);
  playSound(kWhoosh);
}

void PoolCleaning::hideBox(const Chore& chore) {
  if (chore.box && !isBeyondScreen(*chore.box)) slideBox(*chore.box, kBoxOutSeconds, kBoxAway);
  playSound(kWhoosh);
}

void PoolCleaning::rectEventCall(Chore& chore, int rectId, HBSprite::RectEventType type) {
  if (&chore == &dirt_) {
    if (type == HBSprite::RectEventType::RESPONSE) rubSpot(rectId);
    return;
  }
  if (type != HBSprite::RectEventType::ENTER) return;
  if (&chore == &leaves_) {
    scoopLeaf(rectId);
  } else if (rectId < std::ssize(chore.pieces)) {
    pickUp(chore, rectId);
  } else {
    dropIntoBox(chore);
  }
}

void PoolCleaning::pickUp(Chore& chore, int rectId) {
  if (pickedIndex) return;
  pickedIndex = rectId;
  Sprite* piece = chore.pieces[rectId];
  piece->setVisible(false);
  showBox(chore);
  chore.tool->setPicture(format("content/cleanpool/clean/%s%d_u.png", chore.name.c_str(), piece->getTag()));
}

void PoolCleaning::dropIntoBox(Chore& chore) {
  const std::optional<int> picked = std::exchange(pickedIndex, {});
  if (!picked) return;
  playParticle(scene_, kCleanedParticle, chore.pieces[*picked]->getPosition());
  chore.removePiece(*picked);
  chore.tool->setPicture(chore.usePicture);
  playSound("sound/ui/drop_dirty.mp3");
}

void PoolCleaning::rubSpot(int rectId) {
  Sprite* spot = dirt_.pieces[rectId];
  spot->setOpacity(spot->getOpacity() - kFadePerRub);
  if (spot->getOpacity() >= kFaintestSpot) return;
  playParticle(scene_, kCleanedParticle, spot->getPosition());
  dirt_.removePiece(rectId);
  playSound("sound/ui/soap_rubbing.mp3");
}

void PoolCleaning::checkProgress() {
  GameHelper::unLockScreen();
  for (Chore* chore : {&towels_, &garbage_, &dirt_}) chore->retireIfDone();
  if (towels_.isDone() && garbage_.isDone() && garbage_.tool->isVisible()) swapTools();
  finishIfClean();
}

void PoolCleaning::swapTools() {
  const auto exchange = [this] {
    for (HBSprite* used : {towels_.tool, garbage_.tool}) used->setVisible(false);
    for (HBSprite* next : {leaves_.tool, dirt_.tool}) next->setPosition(next->getOriginPos());
  };
  toolbar_->runAction(act::sequence({act::moveBy(kToolbarSeconds, kOutOfSight), act::call(exchange), act::moveBy(kToolbarSeconds, -kOutOfSight)}));
}

void PoolCleaning::finishIfClean() {
  if (finishing_ || !leaves_.isDone() || !dirt_.isDone()) return;
  finishing_ = true;
  // A tool that was let go now would lock the screen and leave with the toolbar before it could unlock it.
  for (Chore* chore : {&leaves_, &dirt_}) chore->retireIfDone();
  GameHelper::unLockScreen();
  toolbar_->runAction(act::sequence({act::moveBy(kToolbarSeconds, kOutOfSight), act::call(onFinished_), act::removeSelf()}));
}

}  // namespace game
