/*
 * Supplies the dressed figure and makes her blink. addDressedModel() takes the figure kept in
 * GameData or builds a fresh one, and storeDressedModel() puts her back there, so her clothes
 * carry over from scene to scene. Opening and closing the eyes both go through setEyesClosed(),
 * which keeps the lids and the eye shadow in opposite states.
 */
#include "Classes/scene/common/DressedModel.h"

#include "Classes/component/depends/GameHelper.h"
#include "Classes/scene/common/Props.h"
#include "Classes/ui/flow/GameData.h"
#include "engine/core/Log.h"

namespace game {
namespace {

constexpr Vec2 kStandingPoint{340, 500};
// The figure's head is the portrait's at this scale, and so is the makeup that was painted there.
constexpr float kMakeUpScale = 0.23f;
constexpr float kLensScale = 0.9f;
constexpr float kNecklaceScale = 0.7f;
constexpr Vec2 kNecklaceShift{-2, 19};
// One blink takes 0.4 seconds, so the pair in blinkEye() takes 0.8.
constexpr float kEyesClosedSeconds = 0.15f, kEyesOpenSeconds = 0.25f;

constexpr const char* kEyelids = "f_close_eye1";
constexpr const char* kEyeShadow = "eye_shadow";

void showPicture(Armature& model, const char* bone, const std::string& path) {
  if (auto* skin = model.getDisplay<Skin>(bone)) skin->setPicture(path);
}

void showNothing(Armature& model, const char* boneName) {
  if (Bone* bone = model.getBone(boneName)) bone->showDisplay(Bone::kNoDisplay);
}

// The eye shadow's picture holds the lashes of the open eye, so it goes while the lids are down.
void setEyesClosed(Armature* model, bool closed) {
  if (!model) return;
  if (Node* lids = model->getDisplay(kEyelids)) lids->setOpacity(closed ? 255 : 0);
  // Switched by visibility, because putOnMakeUp() hides an unpainted shadow by its opacity, and
  // that must survive a blink.
  if (Node* shadow = model->getDisplay(kEyeShadow)) shadow->setVisible(!closed);
}

void closeModelEyes(Armature* model) { setEyesClosed(model, true); }

void putOnMakeUp(Armature& model, const GameData& data) {
  if (Sprite* makeUp = data.getMakeUpSprite()) {
    GameHelper::changeSkinWithScale(&model, "make", makeUp, kMakeUpScale);
    showNothing(model, "f_brow");  // her brows are part of the makeup
  }
  if (Sprite* shadow = data.getEyeShadowSprite())
    GameHelper::changeSkinWithScale(&model, kEyeShadow, shadow, kMakeUpScale);
  else if (Node* unpainted = model.getDisplay(kEyeShadow))
    unpainted->setOpacity(0);
}

void putOnChosenItems(Armature& model, const GameData& data) {
  data.initMakeToDress(&model, "content/makeup/");
  Node* lenses = model.getDisplay("h_eye_1");
  // The lenses are scaled only if the makeup data has an "h_eye" entry. The necklace below is
  // adjusted whenever its bone exists.
  if (lenses && data.getMakeUpDataMap().contains("h_eye")) lenses->setScale(kLensScale);
  if (Bone* necklace = model.getBone("necklace_1")) {
    necklace->setScale(kNecklaceScale);
    necklace->setPosition(kNecklaceShift);
  }
}

Armature* createFreshModel(const GameData& data, FirstOutfit outfit) {
  Armature* model = Armature::create(kDressedModelFile, "kwol_dressup");
  if (!model) return nullptr;
  showPicture(*model, "f_model", format("content/dress/model/model%d_1.png", data.getModelId()));
  showPicture(*model, kEyelids, format("content/dress/model/f_close_eye%d.png", data.getModelId()));
  // These bones are emptied before putOnChosenItems() runs; the other way round, items just put on
  // could be wiped off again.
  for (const char* bone :
       {"headwear_1", "necklace_1", "earings_1", "top_1", "bottom_1", "gloves_1", "accessories_1", "coat_1"})
    showNothing(*model, bone);
  if (outfit == FirstOutfit::Sportswear) showNothing(*model, "dress_1");
  putOnMakeUp(*model, data);
  putOnChosenItems(*model, data);
  return model;
}

}  // namespace

Armature* addDressedModel(Node& stage, FirstOutfit outfit) {
  const GameData& data = *GameData::getInstance();
  // A stored figure takes precedence, and `outfit` then has no effect.
  Armature* model = data.getGameArmature() ? data.getGameArmature() : createFreshModel(data, outfit);
  if (!model) return nullptr;
  // A stored figure may still hang in the scene where she last stood, and a node can have only one
  // parent.
  model->removeFromParent();
  // A fresh figure needs this too: createFreshModel() gives the lids a picture but does not hide
  // them.
  openModelEyes(model);
  model->setPosition(designPoint(kStandingPoint));
  stage.addChild(model, 0, 0);
  model->play(0);
  return model;
}

void storeDressedModel(Armature* model) {
  // A blink cut short by the end of a scene would otherwise leave her stored with closed eyes.
  openModelEyes(model);
  GameData::getInstance()->setGameArmature(model);
}

void takeOffSwimsuit(Armature* model) {
  if (!model) return;
  showNothing(*model, "temp_1");
  // The shading's bone is also where dresses are dropped, so it keeps a picture of that size.
  showPicture(*model, "dress_1_m", "animation/dress/swimsuit_area.png");
}

void openModelEyes(Armature* model) { setEyesClosed(model, false); }

void blinkEye(Node& scene, Armature* model) {
  // The action belongs to the scene, so the figure may be gone when a step runs. The pointer is
  // then null, which setEyesClosed() ignores.
  const WeakPtr<Armature> watched = model;
  const Action blink = act::sequence({act::call([watched] { closeModelEyes(watched); }), act::delay(kEyesClosedSeconds),
                                      act::call([watched] { openModelEyes(watched); }), act::delay(kEyesOpenSeconds)});
  scene.runAction(act::repeat(blink, 2));
}

void keepBlinking(Node& scene, Armature* model, float intervalSeconds) {
  const WeakPtr<Armature> watched = model;
  // The interval runs from the start of one pair of blinks to the start of the next: 3 seconds
  // leave 2.2 of rest. It should stay above 0.8, or the pairs overlap.
  scene.runAction(act::forever(act::after(intervalSeconds, [&scene, watched] { blinkEye(scene, watched); })));
}

}  // namespace game
