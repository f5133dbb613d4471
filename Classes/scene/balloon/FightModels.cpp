/*
 * Runs the pop-up game of the water fight. A repeating timer calls playModelAnimation(), which
 * picks a model, starts its animation and marks it exposed once it has risen; the end of the
 * animation clears that mark and sometimes splashes the screen. takeBalloon() reads the same
 * currentModel and modelExposed to decide whether a throw counts. A model's wet look is the
 * display of its "water" bone, which is faded in and out.
 */
#include "Classes/scene/balloon/FightModels.h"

#include "Classes/scene/common/Props.h"
#include "Classes/scene/common/Sounds.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {
namespace {

// One row per model. The row number is also the model's index in leafPositions and fightModels,
// and its tag.
struct Role {
  Vec2 position;
  const char *popVoice, *hitVoice;
};
constexpr const char* kSinging = "sound/model/waterballoon/waterballoon_lalala.mp3";
constexpr const char* kHighOuch = "sound/model/waterballoon/waterballon_ouch_g.mp3";
constexpr Role kRoles[] = {
    {{290, 460}, kSinging, kHighOuch},
    {{30, 440}, "sound/model/waterballoon/waterballon_hey.mp3", "sound/model/waterballoon/waterballon_ouch_b.mp3"},
    {{500, 400}, kSinging, kHighOuch},
};
// Counted from the table, so a fourth row would also need its own leafPositions entry and the
// files of "Water Balloon4".
constexpr int kModelCount = std::size(kRoles);
// Where the hedge rustles as each of them pops up.
constexpr Vec2 leafPositions[kModelCount] = {{290, 460}, {30, 460}, {560, 490}};

// Lower than the z of 10 that WaterBalloonScene gives the floor, so the floor is drawn over the
// models.
constexpr int kBehindFloor = 5;
constexpr const char* kPopTimer = "model_pop";
constexpr int kShortestInterval = 2, kIntervalChoices = 5;
constexpr float kRiseSeconds = 0.75f;
constexpr Vec2 kHandOnModel{50, 150};
constexpr float kHandSeconds = 0.85f;
constexpr int kPopsPerSoaking = 3;
// Small hands aim roughly, so the target reaches beyond the head.
constexpr Vec2 kTargetCorner{-10, -70}, kTargetMargin{30, 100};
constexpr const char* kWaterBone = "water";

std::string armatureName(int index) { return format("Water Balloon%d", index + 1); }

// Index 0 gives "animation/waterballoon/Water Balloon1/Water Balloon1.ExportJson".
std::string armaturePath(int index) {
  const std::string name = armatureName(index);
  return "animation/waterballoon/" + name + "/" + name + ".ExportJson";
}

}  // namespace

FightModels::FightModels(JTLayer& scene) : scene_(scene) { initModel(); }

// The paths must be the ones that initModel() loaded from.
FightModels::~FightModels() {
  for (int index = 0; index < kModelCount; ++index) armatures().unload(armaturePath(index));
}

void FightModels::initModel() {
  for (int index = 0; index < kModelCount; ++index) {
    // A blank stands in for a model that fails to load, so fightModels keeps one entry per index.
    Armature* model = orBlank(Armature::create(armaturePath(index), armatureName(index)));
    model->setPosition(designPoint(kRoles[index].position));
    model->setMovementCallback([this](Armature*, auto event, const std::string&) { modelActionDone(event); });
    scene_.addToBgLayer(model, kBehindFloor, index);
    fightModels.push_back(model);
    hideWaterBone(index);
  }
}

void FightModels::startModelAnimation() {
  // The lot is drawn once per start: 2 plus 0 to 4 gives a fixed interval of 2 to 6 seconds.
  scene_.timers().every(kPopTimer, kShortestInterval + randomBelow(kIntervalChoices),
                        [this](float) { playModelAnimation(); });
}

void FightModels::stopModelAnimation() { scene_.timers().cancel(kPopTimer); }

void FightModels::playModelAnimation() {
  const bool firstPop = currentModel == kNone;
  // The first pop is model 0, the one with the hand. Later picks are random and may repeat the
  // same model.
  currentModel = firstPop ? 0 : randomBelow(kModelCount);
  Armature& model = *fightModels[currentModel];
  model.play(0);
  // Throws do not count until the model has had 0.75 seconds to rise.
  scene_.runAction(act::after(kRiseSeconds, [this] { markModelExposed(); }));
  if (firstPop) pointAt(model);
  if (Node* water = model.getDisplay(kWaterBone)) water->setOpacity(0);

  addParticle(scene_.getUILayer(), "particle/grassleaf.plist", designPoint(leafPositions[currentModel]));
  playSound("sound/ui/shake_leaves.mp3");
  playSound(kRoles[currentModel].popVoice);
}

// The hand is the model's child, so it moves along with it. It stays hidden for 0.85 seconds,
// shrinks for another 0.85 and then removes itself.
void FightModels::pointAt(Armature& model) {
  Sprite* hand = addPointingHand(&model, kHandOnModel, kAboveBonesZ);
  hand->setAnchor(kAnchorCenter);
  hand->setVisible(false);
  hand->runAction(
      act::sequence({act::delay(kHandSeconds), act::show(), act::scaleTo(kHandSeconds, 0.75f), act::removeSelf()}));
}

void FightModels::modelActionDone(Armature::MovementEvent event) {
  if (event != Armature::MovementEvent::Complete) return;
  modelExposed = false;
  // One completed animation in three, on average, ends with a splash, whether or not the model was
  // hit.
  if (randomBelow(kPopsPerSoaking) == 0) soakPlayer();
}

void FightModels::soakPlayer() {
  constexpr float kFlightSeconds = 0.3f;
  Sprite* splash = addSprite(scene_.getContentLayer(), "content/waterballoon/splash_screen.png", {320, 750});
  splash->setScale(0);
  const Action flight =
      act::together({act::moveTo(kFlightSeconds, designPoint({320, 480})), act::scaleTo(kFlightSeconds, 1)});
  splash->runAction(act::sequence({flight, act::fadeOut(0.5f), act::removeSelf()}));
}

void FightModels::takeBalloon(const Rect& balloon) {
  // The exposed mark is tested first: it is false until a model has been picked, so checkHit() is
  // not called with kNone. A hit does not clear it, so a second balloon can land during the same
  // pop.
  if (!modelExposed || !checkHit(currentModel, balloon)) return;
  playSound(format("sound/ui/hit%d.mp3", randomBelow(2) + 1));
  playSound(kRoles[currentModel].hitVoice);
  showWaterBone(currentModel);
}

void FightModels::dryCurrentModel() {
  if (currentModel != kNone) hideWaterBone(currentModel);
}

bool FightModels::checkHit(int index, const Rect& balloon) const {
  const Bone* bone = fightModels[index]->getBone("head");
  const Node* head = bone ? bone->getDisplay() : nullptr;
  if (!head) return false;
  // The margin is added before scaling: a head of 100 by 100 at scale 0.5 gives a target of 65 by
  // 100. The corner is converted to world space, so the balloon's rectangle must be in world space
  // too.
  const Size size((head->getContentSize().extent() + kTargetMargin) * bone->getSetup().scale);
  return Rect(head->convertToWorldSpace(kTargetCorner), size).intersects(balloon);
}

void FightModels::showWaterBone(int index) {
  // The bone needs its display back before fadeWater() looks that display up.
  if (Bone* bone = fightModels[index]->getBone(kWaterBone)) bone->showDisplay(0);
  fadeWater(index, act::fadeIn(0.3f));
}

void FightModels::hideWaterBone(int index) { fadeWater(index, act::fadeOut(0.5f)); }

void FightModels::fadeWater(int index, Action fade) {
  Node* water = fightModels[index]->getDisplay(kWaterBone);
  if (!water) return;
  // A bone's display is not in the tree, so it is put on stage by hand for as long as it fades.
  const auto waterSkinOnExit = [](Node& skin) { skin.exit(); };
  // Ends a fade that is still running, along with its pending exit, so that a quick soak and dry
  // do not work against each other.
  water->stopAllActions();
  water->enter();
  water->runAction(act::sequence({std::move(fade), act::callWithNode(waterSkinOnExit)}));
}

}  // namespace game
