/*
 * Builds the back spa screen and decides what a tool does to the place it has reached. The tray is
 * created on a table in the UI layer, and the model's bones mark the places. A finished tool logic
 * arrives in logicDone(), which looks the tool up in a table and calls its reaction with the bone.
 * Squeezing and band-aids are handled here, while a click on the finish tool leaves for the makeup
 * scene.
 */
#include "Classes/scene/backspa/BackSpaScene.h"

#include "Classes/depends/component/runtimetool/tool_effect/LogicData.h"
#include "Classes/scene/common/Props.h"
#include "Classes/ui/flow/GameData.h"
#include "engine/core/Log.h"

namespace game {
namespace {

constexpr Vec2 kModelPoint{355, 500}, kBlanketPoint{320, 480};
constexpr int kTableZ = 100, kTrayZ = 50;
constexpr float kTrayHeight = 300, kTrayMargin = 20, kTrayAboveTableBottom = 110;
constexpr float kIntroScrollSeconds = 0.5f;
constexpr float kBandAidStaysSeconds = 0.5f, kBandAidFadeSeconds = 2;

}  // namespace

bool BackSpaScene::init() {
  if (!initWithNoFile()) return false;
  setBackground("content/bg/backspa.jpg");
  addSprite(getUILayer(), "content/bg/backspa_blanket.png", kBlanketPoint);
  // loadTools() is given the model in here, so the model has to exist before this call.
  addTray();
  addButtonLayer();
  return true;
}

void BackSpaScene::addTray() {
  Sprite* table = addPicture(getUILayer(), "content/backspa/table.png", {designPoint(kBlanketPoint).x, 0}, kTableZ);
  table->setAnchor({0.5f, 0});

  // The reset clears the manager, so it comes before the click callback is set and the tools are
  // loaded.
  resetToolManager(getContentLayer());
  ToolManager::getInstance()->setToolClickCallback(whileAlive(this, [this](Tool* tool) { toolClick(tool); }));
  tray = loadTools("content/backspa/backspa.csv", kTrayHeight, kTrayMargin);
  tray->setAnchor({0.5f, 0});
  tray->setPosition({table->getContentSize().width / 2, kTrayAboveTableBottom});
  table->addChild(tray, kTrayZ);
  tray->setPage(kFinish.page);  // the slide back to the first page shows that there is a second
  tray->setIndicate("content/public/point_1.png", "content/public/point_2.png");
}

void BackSpaScene::onFirstEnter() {
  // Starts from the finish tool's page, which addTray() has left open.
  tray->scrollToPage(1, kIntroScrollSeconds, nullptr);
  playSound("sound/model/backspa/backspa_start.mp3");
}

void BackSpaScene::initModel() {
  model = Armature::create("animation/backspa/back spa.ExportJson", "back spa");
  if (!model) return;
  model->setPosition(designPoint(kModelPoint));
  addToContentLayer(model);
}

void BackSpaScene::replaceModel() {
  changeBoneSkin("model_1", format("content/backspa/model/%d.png", GameData::getInstance()->getModelId()));
}

void BackSpaScene::preHideModel() {
  for (int number = 1; number <= kBandAidCount; ++number) hideBone(bandAidBone(std::to_string(number)));
  for (int number = 1; number <= kStoneCount; ++number) hideBone(stoneBone(number));
  hideBone("oil_1");
  hideBone("emulsion_1");
}

Vec2 BackSpaScene::getBoneWorldPos(Bone* bone) {
  const Node* display = bone ? bone->getDisplay() : nullptr;
  // A missing bone or one without a display gives (0, 0), so callers may pass the result of
  // findBone() unchecked.
  return display ? display->convertToWorldSpace(display->getLocalBounds().center()) : Vec2{0, 0};
}

Sprite* BackSpaScene::addOnBack(const std::string& picture, Vec2 position) {
  return addPicture(getUILayer(), picture, position, kOnBackZ);
}

void BackSpaScene::toolBegin(Tool* tool) {
  if (isTool(tool, kHotStone)) showTipDot();
}

void BackSpaScene::toolEnd(Tool* tool) {
  if (isTool(tool, kHotStone)) hideTipDot();
}

void BackSpaScene::toolClick(Tool* tool) {
  // Further clicks are ignored once the scene is being left.
  if (isTool(tool, kFinish) && !hasLeft()) SceneEnterController::getInstance()->enterMakeupScene();
}

void BackSpaScene::logicDone(const Event& event) {
  // A logic may report its bone at every move, so the bone keeps the marker of the last tool that acted on it.
  struct Treatment {
    ToolRange tool;
    // Written to the bone's tag to remember the last treatment, so the markers have to differ from
    // one another.
    int marker;
    void (BackSpaScene::*react)(Tool&, Bone&);
  };
  static constexpr Treatment kTreatments[] = {
      {kBandAid, 1011, &BackSpaScene::stickBandAid},    {kOintment, 10111, &BackSpaScene::applyOintment},
      {kOil, 101111, &BackSpaScene::pourOil},           {kSqueezer, 101, &BackSpaScene::squeeze},
      {kHotStone, kStoneLaid, &BackSpaScene::layStone},
  };

  const LogicData* data = event.payload<LogicData>();
  Bone* bone = data && model ? model->getBone(data->name) : nullptr;
  // Logics of other layers are heard here too, so a name that is no bone of this model is ignored.
  if (!bone) return;
  if (isTool(data->tool, kBandAid) && !data->tool->getUseSprite()->isVisible()) return;  // it has left the finger
  for (const auto& [tool, marker, react] : kTreatments) {
    // After ointment a bone has tag 10111 and further ointment reports are skipped. Oil then sets
    // 101111, after which ointment works there again.
    if (!isTool(data->tool, tool) || bone->getTag() == marker) continue;
    // The marker is set before the reaction runs, because layStone() calls showTipDot(), which
    // reads it.
    bone->setTag(marker);
    (this->*react)(*data->tool, *bone);
  }
}

void BackSpaScene::squeeze(Tool&, Bone& bone) {
  Sprite* pus = addOnBack("content/backspa/pus.png", getBoneWorldPos(&bone));
  pus->setScale(0);
  // The pus pops up in 0.15 s, stays for 0.45 s and fades for 0.65 s, 1.25 s in all.
  pus->runAction(act::sequence({act::scaleTo(0.15f, 1), act::delay(0.45f), act::fadeOut(0.65f), act::removeSelf()}));
  playSound("sound/tool/ointment_use.mp3");
}

void BackSpaScene::stickBandAid(Tool& tool, Bone& bone) {
  playSound("sound/tool/sticker_use.mp3");
  playSound("sound/model/backspa/backspa_band.mp3");
  // The number after the last underscore links the place to its band-aid: a bone named "rash_1"
  // gives "band_adis_u1".
  const size_t separator = bone.getName().rfind('_');
  if (separator == std::string::npos) return;
  const std::string bandAid = bandAidBone(bone.getName().substr(separator + 1));
  // Also stops when the number has no band-aid bone, since isBoneShow() is true for a missing
  // bone.
  if (isBoneShow(bandAid)) return;

  showBone(bandAid);
  tool.getUseSprite()->setVisible(false);
  // After half a second a loose picture takes the bone's place and fades. The bone itself is
  // hidden at once and can be shown again for another band-aid.
  runAction(act::after(kBandAidStaysSeconds, [this, bandAid] {
    hideBone(bandAid);
    addOnBack("content/backspa/band_adis.png", getBoneWorldPos(findBone(bandAid)))
        ->runAction(act::sequence({act::fadeOut(kBandAidFadeSeconds), act::removeSelf()}));
  }));
}

}  // namespace game
