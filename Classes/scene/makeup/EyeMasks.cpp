/*
 * Moves slices of fruit between the plates in the tray and the two mask bones of the portrait.
 * Laying a slice shows the eye's mask, hides the half that was lifted from the plate and notes the
 * plate number and slot tag, so that a tap can fly it back to the same place. The opacity of the
 * mask is the shared state: above 0 the eye counts as covered. Covering both eyes starts a delayed
 * reset that bares them and refills the plates.
 */
#include "Classes/scene/makeup/EyeMasks.h"

#include <algorithm>

#include "Classes/component/depends/GameHelper.h"
#include "Classes/scene/common/Props.h"
#include "Classes/scene/common/Sounds.h"
#include "Classes/scene/makeup/MakeUpTray.h"
#include "engine/core/Log.h"

namespace game {
namespace {

constexpr int kSlotTags[] = {1, 2};
constexpr int kTouchAreaTag = 11232, kFlyingZ = 32767, kLetGoAction = 1;
constexpr float kLetGoSeconds = 0.15f, kRestSeconds = 2, kFlightSeconds = 0.35f, kArriveSeconds = 0.3f;
constexpr float kFirstBlinkDelay = 3;
constexpr int kLeastBlinkPause = 5, kMostBlinkPause = 8;

// A slice in the hand counts only while it is fully opaque and not fading out. This is what stops
// one slice from covering both eyes: the fade that setEyeMask starts makes the next call return
// early.
bool holdsMask(const Tool& plate) {
  const Sprite* held = plate.getUseSprite();
  return held->isVisible() && held->getOpacity() == 255 && !held->hasAction(kLetGoAction);
}

// The plate's effect makes the slot of the slice in the hand transparent.
Node* liftedSlot(const Tool& plate) {
  for (int tag : kSlotTags) {
    if (Node* slot = plate.getChildByTag(tag); slot && slot->isVisible() && slot->getOpacity() == 0) return slot;
  }
  return nullptr;
}

}  // namespace

EyeMasks::EyeMasks(JTLayer& scene, Armature& model, ToolPageControl& tray) : scene_(scene), model_(model), tray_(tray) {
  for (int number = 1; Eye & eye : eyes_) {
    eye.boneName = format("eye_mask_%d", number++);
    eye.mask = orBlank(model.getDisplay<Sprite>(eye.boneName));
    addBoneListener(eye);
  }
}

void EyeMasks::addBoneListener(Eye& eye) {
  Node* area = Node::create();
  area->setContentSize(eye.mask->getContentSize());
  area->setPosition(eye.mask->convertToWorldSpace({0, 0}));

  // The listener holds `this` and a reference to an element of eyes_, so this object must stay
  // where it was built. The area accepts touches over a bare eye too; sendBack then does nothing.
  TouchListener* listener = area->addTouchListener();
  listener->swallows = true;
  listener->onBegan = [area](const Touch& touch) {
    return area->isShown() && area->containsWorldPoint(touch.location);
  };
  listener->onEnded = listener->onCancelled = [this, area, &eye](const Touch& touch) {
    if (area->containsWorldPoint(touch.location)) sendBack(eye);
  };
  scene_.addToUILayer(area, 0, kTouchAreaTag);
}

void EyeMasks::setEyeMask(Tool& plate, const std::string& boneName, int maskIndex) {
  const auto eye = std::ranges::find(eyes_, boneName, &Eye::boneName);
  if (eye == eyes_.end() || eye->isCovered() || !holdsMask(plate)) return;
  eye->maskIndex = maskIndex;
  eye->mask->setPicture(format("content/spa/eye_mask%d_f.png", maskIndex));
  eye->mask->setOpacity(255);
  // No slot is empty if the plates were refilled while the slice was on its way.
  if (Node* slot = liftedSlot(plate)) {
    // Hiding the slot marks it as spent, since liftedSlot looks only at visible ones. The next
    // slice from this plate is then matched to the other slot.
    slot->setVisible(false);
    eye->slotTag = slot->getTag();
  }
  plate.getUseSprite()->runAction(act::fadeOut(kLetGoSeconds), kLetGoAction);
  // This comes after the mask has become opaque, so the eye just laid is counted and the second
  // slice is the one that starts the reset.
  if (std::ranges::all_of(eyes_, &Eye::isCovered))
    scene_.runAction(act::after(kRestSeconds, [this] { resetEyeMask(); }));
  playSound("sound/tool/Popping.mp3");
}

void EyeMasks::resetEyeMask() {
  for (Eye& eye : eyes_) eye.mask->setOpacity(0);
  openEyes();
  for (int number = 1; Tool* plate = makeup::kEyeMasks.toolAt(tray_, number); ++number) {
    for (int tag : kSlotTags) {
      Node* slot = orBlank(plate->getChildByTag(tag));
      slot->setOpacity(255);
      slot->setVisible(true);
    }
  }
}

void EyeMasks::sendBack(Eye& eye) {
  const Tool* plate = makeup::kEyeMasks.toolAt(tray_, eye.maskIndex);
  // The flight's callback keeps a copy of this reference, so the slot stays alive until the slice
  // has landed.
  const RefPtr<Node> slot = plate ? plate->getChildByTag(eye.slotTag) : nullptr;
  if (!eye.isCovered() || !slot) return;
  // Baring the eye before the flight starts makes a second tap return at the check above.
  eye.mask->setOpacity(0);
  Sprite* slice = orBlank(Sprite::create(format("content/spa/eye_mask%d_u.png", eye.maskIndex)));
  slice->setPosition(eye.mask->getWorldBounds().center());
  scene_.addToUILayer(slice, kFlyingZ);
  slice->runAction(act::sequence({
      act::together({act::moveTo(kFlightSeconds, slot->getWorldBounds().center()), act::fadeOut(kFlightSeconds)}),
      act::call([this, slot] { arrive(slot); }),
      act::removeSelf(),
  }));
}

void EyeMasks::arrive(Node* slot) {
  // Transparent before visible, so that the slot fades in and does not flash up at full strength
  // first.
  slot->setOpacity(0);
  slot->setVisible(true);
  slot->runAction(act::fadeIn(kArriveSeconds));
  // The lids stay as they are while the other eye is still covered.
  if (std::ranges::any_of(eyes_, &Eye::isCovered)) return;
  openEyes();
  // The pause is drawn once and then serves for all the repeats of this timer.
  const int pause = GameHelper::getRandNum(kLeastBlinkPause, kMostBlinkPause);
  scene_.timers().every(
      "EyeAnimation", pause, [this](float) { model_.play("Animation1"); }, kFirstBlinkDelay);
}

void EyeMasks::openEyes() {
  if (Node* lids = model_.getDisplay("h_close_eye1")) lids->setOpacity(0);
}

}  // namespace game
