/*
 * Builds the stage and passes control from step to step: the end of filling_ starts the water war
 * of fight_, and the end of fight_ opens the dialog. Both steps take the same gauge, so
 * initTools() has to run before fight_ is built.
 */
#include "Classes/scene/balloon/WaterBalloonScene.h"

#include "Classes/scene/common/Gauge.h"
#include "Classes/scene/common/Props.h"
#include "Classes/ui/PopDialog.h"

namespace game {
namespace {

constexpr int kFloorZ = 10;
constexpr float kSecondsPerCheer = 1;

}  // namespace

bool WaterBalloonScene::init() {
  if (!JTLayer::init()) return false;
  setBackground("content/waterballoon/bg_back.png");
  addSprite(getBgLayer(), "content/waterballoon/bg_floor.png", {320, 480}, kFloorZ);
  initTools();
  fight_.emplace(*this, *progressBar, [this] { congratulate(); });
  addButtonLayer();
  return true;
}

void WaterBalloonScene::initTools() {
  progressBar = addGauge(getUILayer(), 150);
  // fight_ is still empty at this point. The callback reads it only when filling ends, by which
  // time init() has built it.
  filling_.emplace(*this, *progressBar, [this] { fight_->initWaterWar(); });
}

void WaterBalloonScene::congratulate() {
  playSound("sound/ui/congrats.mp3");
  // Only one dialog can be open, and this one has no second chance.
  PopDialog::clearDialog();
  PopDialog* dialog = PopDialog::showInNode(
      this, "", [] { goTo(&SceneEnterController::enterPhotoScene); }, nullptr,
      [] { goTo(&SceneEnterController::enterMini2Scene); }, "popup_congrats.csb");
  if (!dialog) return;

  dialog->playTimeline("in");
  // The sequence runs on the scene, which can outlast the dialog, so each step is tied to the
  // dialog's life.
  const auto playCongratsStandby1 = whileAlive(dialog, [dialog] { dialog->playTimeline("standby1"); });
  const auto playCongratsStandby2 = whileAlive(dialog, [dialog] { dialog->playTimeline("standby2", true); });
  runAction(act::sequence(
      {act::after(kSecondsPerCheer, playCongratsStandby1), act::after(kSecondsPerCheer, playCongratsStandby2)}));
}

}  // namespace game
