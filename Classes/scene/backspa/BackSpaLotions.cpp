/*
 * Carries out the two treatments that leave something to rub in, ointment and oil. Both end in
 * addPatch(), which lays a touchable picture on the back. Rubbing it with a finger or turning the
 * tray's page leads to rubIn(), which spreads the patch, fades it and, for ointment, heals a bone.
 * The patch's tag holds its state: the waiting tag until rubIn() swaps it for the finished one.
 */
#include "Classes/scene/backspa/BackSpaScene.h"
#include "Classes/scene/common/Props.h"

namespace game {
namespace {

constexpr int kMovesToRubIn = 20;
constexpr float kAppearSeconds = 0.5f, kSpreadSeconds = 1, kHealSeconds = 0.5f;
constexpr float kRubbedFadeSeconds = 2, kLeftFadeSeconds = 1;
constexpr float kHintReach = 80;

constexpr Vec2 kBottleOffset{50, 50}, kDropFall{0, -120};
constexpr Vec2 kBottleMouth{0.38f, 0.79f};  // as fractions of its picture
constexpr float kPouringDegrees = -45;

}  // namespace

struct BackSpaScene::Lotion {
  const char *data, *freshPicture, *spreadPicture;
  int waitingTag, finishedTag;
  const char* healedBone = nullptr;
};

const BackSpaScene::Lotion BackSpaScene::kEmulsion{
    "emulsion", "content/backspa/ointment/1.png", "content/backspa/ointment/2.png", 111, 112, "rash_1"};
const BackSpaScene::Lotion BackSpaScene::kMassageOil{"oil", "content/backspa/oil/2.png", "content/backspa/oil/3.png",
                                                     1111, 1112};

void BackSpaScene::applyOintment(Tool&, Bone& bone) {
  addPatch(kEmulsion, getBoneWorldPos(&bone));
  playSound("sound/tool/ointment_use.mp3");
  playSound("sound/model/backspa/backspa_emulsion.mp3");
}

// The steps are chained through actions: the bottle tilts for 0.5 s, a drop falls for 1 s, and
// then land() puts down the patch, 1.5 s after the call. The lambdas may hold the bare bottle
// pointer because the bottle is removed by the action that land() itself starts.
void BackSpaScene::pourOil(Tool& tool, Bone& bone) {
  tool.getUseSprite()->setVisible(false);
  const Vec2 place = getBoneWorldPos(&bone);
  Sprite* bottle = addOnBack("content/backspa/oil_bottle_u.png", place + kBottleOffset);
  const auto land = [this, bottle, place] {
    bottle->runAction(act::sequence({act::fadeOut(0.5f), act::removeSelf()}));
    addPatch(kMassageOil, place);
  };
  const auto drip = [this, bottle, land] {
    const Size size = bottle->getContentSize();
    // The mouth is a fraction of the picture's size: with a picture of 100 by 200 it lies at (38,
    // 158). Converting from the bottle's own space takes the tilt into account.
    addOnBack("content/backspa/oil/1.png", bottle->convertToWorldSpace(kBottleMouth * Vec2{size.width, size.height}))
        ->runAction(act::sequence({act::moveBy(1, kDropFall), act::call(land), act::removeSelf()}));
  };
  bottle->runAction(act::sequence({act::rotateTo(0.5f, kPouringDegrees), act::call(drip)}));
  playSound("sound/tool/cotton_use.mp3");
}

void BackSpaScene::addPatch(const Lotion& lotion, Vec2 position) {
  HBSprite* patch = orBlank(HBSprite::create(lotion.freshPicture));
  patch->setPosition(position);
  patch->setScale(0.1f);
  patch->setOpacity(0);
  patch->setDragAble(false);
  patch->setData(lotion.data);
  patch->setTouchEventCallBack(std::bind_front(&BackSpaScene::touchEventCall, this));
  addToUILayer(patch, kOnBackZ, lotion.waitingTag);
  patch->runAction(act::together({act::fadeIn(kAppearSeconds), act::scaleTo(kAppearSeconds, 1)}));
  addSlideTips(patch);
}

void BackSpaScene::addSlideTips(Node* patch) {
  Sprite* hand = addPointingHand(patch, patch->getLocalBounds().center());
  hand->setAnchor({0.08f, 0.89f});
  // The moves are -80, +160 and -80, which add up to zero, so the hand does not drift as the loop
  // repeats.
  const Action halfwayLeft = act::moveBy(0.5f, {-kHintReach, 0});
  hand->runAction(act::forever(act::sequence({halfwayLeft, act::moveBy(1, {2 * kHintReach, 0}), halfwayLeft})));
}

void BackSpaScene::touchEventCall(HBSprite* patch, HBSprite::TouchEventType type, const Touch*) {
  if (type == HBSprite::TouchEventType::BEGAN) {
    // The count is shared by the patches and starts anew with the touch, so the moves have to come
    // from one unbroken rub.
    rubCount = 0;
    patch->removeAllChildren();
  } else if (type == HBSprite::TouchEventType::MOVED) {
    const Lotion& lotion = patch->getData() == kEmulsion.data ? kEmulsion : kMassageOil;
    // Moves 1 to 19 return here and the 20th goes on. The tag check keeps further rubbing from
    // restarting a patch that is already fading.
    if (++rubCount < kMovesToRubIn || patch->getTag() == lotion.finishedTag) return;
    rubCount = 0;
    rubIn(*patch, lotion, kRubbedFadeSeconds);
  }
}

// What has been left lying soaks in by itself.
void BackSpaScene::pageChange(long) {
  for (const Lotion* lotion : {&kEmulsion, &kMassageOil}) {
    auto* patch = dynamic_cast<HBSprite*>(getUILayer()->getChildByTag(lotion->waitingTag));
    if (patch) rubIn(*patch, *lotion, kLeftFadeSeconds);
  }
}

void BackSpaScene::rubIn(HBSprite& patch, const Lotion& lotion, float fadeSeconds) {
  patch.stopAllActions();     // a quick finger gets here while it is still appearing
  patch.removeAllChildren();  // the hand would not fade with it
  patch.setTextureAndImage(lotion.spreadPicture);
  patch.setTag(lotion.finishedTag);
  patch.setScale(0.6f);
  const auto heal = [this, bone = lotion.healedBone] {
    if (bone) fadeBoneSkinOut(bone, kHealSeconds);
  };
  // The sequence waits for the longer part: a rubbed patch spreads in 1 s but fades for 2 s, so it
  // is removed after 2 s.
  patch.runAction(act::sequence({act::together({act::scaleTo(kSpreadSeconds, 1), act::fadeOut(fadeSeconds)}),
                                 act::removeSelf(), act::call(heal)}));
}

}  // namespace game
