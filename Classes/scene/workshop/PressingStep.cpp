/*
 * Lets the player spray the creases of a cloth and then iron them flat. A crease goes from Dry to
 * Wet to Ironed, and the tool callbacks skip one that is not in the state before theirs. The last
 * to turn Wet brings on the iron; the last to turn Ironed clears up and calls onFinished_. Both
 * phases share tool_ and the progress bar, which starts again from zero for each.
 */
#include "Classes/scene/workshop/PressingStep.h"

#include <algorithm>

#include "Classes/scene/common/Props.h"
#include "Classes/scene/common/Sounds.h"
#include "Classes/scene/workshop/Design.h"

namespace game {
namespace {

// In the cloth's picture.
struct CreasePlace {
  Vec2 drape, waterSpot;
};
// The order is that of the numbered pictures, so entry 0 belongs to drape1 and water1.
constexpr CreasePlace kPlaces[PressingStep::kCreaseCount] = {
    {{127, 535}, {142, 586}},
    {{390, 547}, {343, 453}},
    {{178, 284}, {130, 309}},
    {{377, 121}, {298, 132}},
};
constexpr Vec2 kArrowFromSpot{30, -30};

constexpr WorkTable::ToolKind kSprayer{
    PressingStep::kSprayerData, "content/bikinidesgin/tools/sprinkling_s.png", 0.9f, {0.22f, 0.97f}};
constexpr WorkTable::ToolKind kIron{
    PressingStep::kIronData, "content/bikinidesgin/tools/iron_s.png", 0.9f, {0.35f, 0.17f}, 25};
constexpr Vec2 kNozzle{21.56f, 201.76f};
constexpr Vec2 kOutOfSight{-100, -100};

constexpr float kSoakSeconds = 1.5f, kSecondsUntilIron = 1, kProgressSeconds = 0.3f;
constexpr float kRubbedSpotScale = 0.8f;
constexpr int kOpacityPerRub = 70, kFaintest = 50;

// The int lets the opacity go below zero without wrapping. A mark at 255 goes to 185, then 115,
// then 45, which is under kFaintest and so becomes 0: three rubs in all.
void rubPaler(Node& mark) {
  const int opacity = mark.getOpacity() - kOpacityPerRub;
  mark.setOpacity(opacity < kFaintest ? 0 : opacity);
}

}  // namespace

bool PressingStep::init(WorkTable* table, ProgressBar* progressBar, std::function<void()> onFinished) {
  table_ = table;
  progressBar_ = progressBar;
  onFinished_ = std::move(onFinished);
  cloth_ = addSprite(this, clothPicture(Design().colour), {320, 540});
  for (int index = 0; index < kCreaseCount; ++index) {
    Crease& crease = creases_[index];
    crease.drape = addPicture(cloth_, format("content/bikinidesgin/drape%d.png", index + 1), kPlaces[index].drape);
    crease.waterSpot =
        addPicture(cloth_, format("content/bikinidesgin/water%d.png", index + 1), kPlaces[index].waterSpot);
    // Invisible, yet in place, because startSpraying() uses the spots as the sprayer's targets.
    crease.waterSpot->setOpacity(0);
  }
  return true;
}

void PressingStep::showFabric(int colour) { cloth_->setPicture(clothPicture(colour)); }

void PressingStep::startProgress() {
  progressBar_->stopAllActions();
  progressBar_->setPercentage(0);
}

bool PressingStep::advance(Crease& crease, Crease::State state) {
  crease.state = state;
  // Counts exact matches, which works because ironing starts only once all are Wet. One crease of
  // four gives 25 percent.
  const auto done = std::ranges::count(creases_, state, &Crease::state);
  progressBar_->runAction(act::progressTo(kProgressSeconds, 100.f * done / kCreaseCount));
  return done == kCreaseCount;
}

void PressingStep::startSpraying() {
  playSound("sound/model/bikini/bikini_spray.mp3");
  startProgress();
  tool_ = table_->putTool(
      kSprayer, {.onPickedUp = [this] { showArrows(); }, .onReached = [this](int index) { showWater(index); }});
  for (const Crease& crease : creases_) tool_->addResponseRectByNode(crease.waterSpot);
}

void PressingStep::showArrows() {
  for (Crease& crease : creases_) {
    // The sprayer can be picked up more than once, but a crease gets one arrow.
    if (crease.arrow) continue;
    crease.arrow =
        addPicture(cloth_, "content/cleanpool/pool/arrow.png", crease.waterSpot->getPosition() + kArrowFromSpot);
  }
}

void PressingStep::showWater(int index) {
  Crease& crease = creases_[index];
  if (crease.state != Crease::State::Dry) return;
  addParticle(tool_, "particle/spray.plist", kNozzle);
  crease.waterSpot->setScale(0);
  crease.waterSpot->runAction(act::together({act::scaleTo(kSoakSeconds, 1), act::fadeIn(kSoakSeconds)}));
  // The wait is shorter than kSoakSeconds, so the iron comes while the last spot is still fading
  // in.
  if (advance(crease, Crease::State::Wet)) runAction(act::after(kSecondsUntilIron, [this] { startIroning(); }));
  playSound("sound/ui/spray.mp3");
}

void PressingStep::startIroning() {
  playSound("sound/model/bikini/bikini_iron.mp3");
  startProgress();
  // The tool's position is in the table's space and the steam's in this node's, hence the way
  // through the world. tool_ is read when the callback runs, by which time it is the iron.
  const auto steamAtIron = [this] { moveSteam(convertToNodeSpace(table_->convertToWorldSpace(tool_->getPosition()))); };
  tool_ = table_->putTool(kIron, {.onPickedUp = [this] { heatIron(); },
                                  .onMoved = steamAtIron,
                                  .onBackHome = [this] { coolIron(); },
                                  .onRubbed = [this](int index) { hideWaterAndDrape(index); }});
  for (const Crease& crease : creases_) tool_->addResponseRectByNode(crease.drape);
}

void PressingStep::heatIron() {
  tool_->setPicture("content/bikinidesgin/tools/iron_u.png");
  // Made once and parked out of sight; moveSteam() brings it to the iron when that moves.
  if (!steam_) steam_ = addParticle(this, "particle/bath_hot_air.plist", kOutOfSight);
}

void PressingStep::coolIron() {
  tool_->setPicture(kIron.picture);
  moveSteam(kOutOfSight);
}

void PressingStep::moveSteam(Vec2 position) {
  if (steam_) steam_->setPosition(position);
}

void PressingStep::hideWaterAndDrape(int index) {
  Crease& crease = creases_[index];
  if (crease.state != Crease::State::Wet) return;
  crease.waterSpot->stopAllActions();  // the last spot may still be soaking in
  crease.waterSpot->setScale(kRubbedSpotScale);
  rubPaler(*crease.drape);
  rubPaler(*crease.waterSpot);
  playSound("sound/ui/ironing.mp3");
  if (crease.waterSpot->getOpacity() > 0) return;

  crease.arrow->setVisible(false);
  if (!advance(crease, Crease::State::Ironed)) return;
  table_->putToolAway();
  removeChild(std::exchange(steam_, nullptr));
  onFinished_();
}

}  // namespace game
