/*
 * Lets the player clean the pool with four tools, each with its own pieces of dirt. Taking a tool
 * shows arrows on its pieces, touching their rectangles picks up, scoops or rubs them away, and
 * letting go sends the tool home and calls checkProgress(). When the towel and garbage tools are
 * done, the toolbar swaps them for the leaf and dirt tools; when those are done too, it slides out
 * and onFinished_ is called. pickedIndex holds the piece being carried, shared by the tools.
 */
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

// Boxes wait past the right edge; one exactly on the edge counts as on screen.
bool isBeyondScreen(const Node& box) { return box.getPosition().x > visibleSize().width; }

void slideBox(Node& box, float seconds, Vec2 goal) {
  // A slide still under way the other way would pull against the new one.
  box.stopAllActions();
  box.runAction(act::moveTo(seconds, designPoint(goal)));
}

}  // namespace

void PoolCleaning::Tool::removePiece(int rectId) {
  // A rectangle's id doubles as the index into pieces, so both must be removed together. Erasing
  // shifts the later pieces down by one: without piece 1, the former piece 2 is found at 1.
  sprite->removeRectById(rectId);
  pieces[rectId]->removeFromParent();
  pieces.erase(pieces.begin() + rectId);
}

void PoolCleaning::Tool::retireIfDone() {
  if (!isDone()) return;
  sprite->setColor(kGray);
  sprite->setEventAble(false);
}

void PoolCleaning::touchEventCall(Tool& tool, HBSprite::TouchEventType type) {
  using enum HBSprite::TouchEventType;
  if (type == BEGAN) takeTool(tool);
  if (type == ENDED || type == CANCELED) returnTool(tool);
}

void PoolCleaning::takeTool(Tool& tool) {
  // A tool let go while carrying leaves its index behind. returnTool() has made that piece visible
  // again, so the index is dropped.
  pickedIndex.reset();
  showTips(tool.pieces);
  tool.sprite->setPicture(tool.usePicture);
  if (tool.box) playSound("sound/ui/tweezers_close.mp3");
  if (&tool == &dirtyTool) {
    addParticle(tool.sprite, "particle/cleansoap.plist", tool.sprite->getContentSize().center(), 0,
                ParticleSystem::kEndless);
  }
}

void PoolCleaning::returnTool(Tool& tool) {
  hideTips(tool.pieces);
  hideBox(tool);
  tool.sprite->setPicture(tool.restPicture);
  // Ends the endless particles that takeTool() put on the dirt tool.
  tool.sprite->removeAllChildren();
  // No other tool can be taken during the 0.3 seconds of the way home; checkProgress() unlocks the
  // screen on arrival.
  GameHelper::lockScreen();
  tool.sprite->runAction(act::sequence(
      {act::moveTo(kReturnSeconds, tool.sprite->getOriginPos()), act::call([this] { checkProgress(); })}));
}

void PoolCleaning::showTips(const Pieces& pieces) {
  for (Sprite* piece : pieces) {
    // The arrow is made the first time and found by its tag later, so a piece does not collect
    // several.
    if (!piece->getChildByTag(kTipTag)) {
      Sprite* arrow =
          addPicture(piece, "content/cleanpool/pool/arrow.png", piece->getContentSize().extent() * kTipPlace);
      arrow->setTag(kTipTag);
      arrow->runAction(arrowPulse());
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

void PoolCleaning::showBox(const Tool& tool) {
  if (isBeyondScreen(*tool.box)) slideBox(*tool.box, kBoxInSeconds, kBoxOut);
  playSound(kWhoosh);
}

void PoolCleaning::hideBox(const Tool& tool) {
  // kBoxAway is the place off screen, while kBoxOut in showBox() is the one in view. Tools without
  // a box just make the sound.
  if (tool.box && !isBeyondScreen(*tool.box)) slideBox(*tool.box, kBoxOutSeconds, kBoxAway);
  playSound(kWhoosh);
}

void PoolCleaning::rectEventCall(Tool& tool, int rectId, HBSprite::RectEventType type) {
  if (&tool == &dirtyTool) {
    // Dirt wears away through repeated responses, while the other tools act once on entering a
    // rectangle.
    if (type == HBSprite::RectEventType::RESPONSE) rubSpot(rectId);
    return;
  }
  if (type != HBSprite::RectEventType::ENTER) return;
  if (&tool == &leaveTool) {
    scoopLeaf(rectId);
  } else if (rectId < std::ssize(tool.pieces)) {
    // Ids below the number of pieces are pieces and the next one is the box: with 3 pieces, 0 to 2
    // are picked up and 3 is the box.
    pickUp(tool, rectId);
  } else {
    dropIntoBox(tool);
  }
}

void PoolCleaning::pickUp(Tool& tool, int rectId) {
  // One piece at a time: passing over another while carrying changes nothing.
  if (isCarrying()) return;
  pickedIndex = rectId;
  Sprite* piece = tool.pieces[rectId];
  piece->setVisible(false);
  showBox(tool);
  // The picture is chosen by the piece's tag, because its index changes as other pieces are
  // removed.
  tool.sprite->setPicture(format("content/cleanpool/clean/%s%d_u.png", tool.litter.c_str(), piece->getTag()));
}

void PoolCleaning::dropIntoBox(Tool& tool) {
  if (!isCarrying()) return;
  // Cleared along with the reading, since after the removal the same index would mean another
  // piece.
  const int picked = *std::exchange(pickedIndex, {});
  playParticle(scene_, kCleanedParticle, tool.pieces[picked]->getPosition());
  tool.removePiece(picked);
  tool.sprite->setPicture(tool.usePicture);
  playSound("sound/ui/drop_dirty.mp3");
}

void PoolCleaning::rubSpot(int rectId) {
  Sprite* spot = dirtyTool.pieces[rectId];
  spot->setOpacity(spot->getOpacity() - kFadePerRub);
  // A spot that starts at full opacity, 255, goes to 195, 135 and 75, so the third rub removes it.
  // A spot that stays has at least 100, so the subtraction cannot fall below 40.
  if (spot->getOpacity() >= kFaintestSpot) return;
  playParticle(scene_, kCleanedParticle, spot->getPosition());
  dirtyTool.removePiece(rectId);
  playSound("sound/ui/soap_rubbing.mp3");
}

void PoolCleaning::checkProgress() {
  GameHelper::unLockScreen();
  for (Tool* tool : {&towelTool, &garbageTool, &dirtyTool}) tool->retireIfDone();
  // The swap hides the garbage tool, so its visibility tells that the swap is still to come and
  // keeps it from happening twice.
  if (towelTool.isDone() && garbageTool.isDone() && garbageTool.sprite->isVisible()) swapTools();
  finishIfClean();
}

void PoolCleaning::swapTools() {
  // Runs between the two moves, while the toolbar is out of sight, so the player does not see the
  // tools change.
  const auto exchange = [this] {
    for (HBSprite* used : {towelTool.sprite, garbageTool.sprite}) used->setVisible(false);
    for (HBSprite* next : {leaveTool.sprite, dirtyTool.sprite}) next->setPosition(next->getOriginPos());
  };
  toolbar_->runAction(act::sequence(
      {act::moveBy(kToolbarSeconds, kOutOfSight), act::call(exchange), act::moveBy(kToolbarSeconds, -kOutOfSight)}));
}

void PoolCleaning::finishIfClean() {
  // The flag lets the ending start once, even if a further check finds everything clean again.
  if (finishing_ || !leaveTool.isDone() || !dirtyTool.isDone()) return;
  finishing_ = true;
  // A tool that was let go now would lock the screen and leave with the toolbar before it could unlock it.
  for (Tool* tool : {&leaveTool, &dirtyTool}) tool->retireIfDone();
  GameHelper::unLockScreen();
  // onFinished_ is called after the toolbar has slid out and before it is removed.
  toolbar_->runAction(
      act::sequence({act::moveBy(kToolbarSeconds, kOutOfSight), act::call(onFinished_), act::removeSelf()}));
}

}  // namespace game
