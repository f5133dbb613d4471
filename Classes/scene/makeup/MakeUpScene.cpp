/*
 * Builds the makeup scene around the portrait and the tray of tools, and renders the result when
 * the scene exits. The portrait starts with its paint, masks and jewellery out of sight, and the
 * tools bring them in by opacity, skin or display. Finished uses come back as kLogicDone events,
 * which go to logicDone. Leaving by the last page only changes scene; the pictures are made in
 * onExit, whichever way the scene ends.
 */
#include "Classes/scene/makeup/MakeUpScene.h"

#include "Classes/component/depends/UtilSet.h"
#include "Classes/depends/component/runtimetool/tool_effect/LogicData.h"
#include "Classes/scene/makeup/MakeUpTray.h"
#include "Classes/ui/PWVisibleRect.h"
#include "Classes/ui/flow/GameData.h"
#include "engine/render/TextureCache.h"

namespace game {
namespace {

constexpr const char* kPortraitFile = "animation/makeup/KWOL_MakeUp.ExportJson";
constexpr Vec2 kPortraitPoint{320, 540};
constexpr const char* kClearAtFirst[] = {
    "h_close_eye1", "rouge",      "eyeliner_1",   "eyelash_1",       "eyelash_2",           "h_eyelash",
    "blusher_1",    "blusher_2",  "eye_shadow_1", "eye_shadow_2",    "freckle_mask_1",      "water_drop_1",
    "face_cream_1", "eye_mask_1", "eye_mask_2",   "facial_dullness", "lush_bath_bomb_water"};
// These bones start with no display at all. The ones above keep theirs at opacity 0, so that
// setBoneOpacity can bring it back.
constexpr const char* kEmptyAtFirst[] = {"headwear_1", "earings_1", "necklace_1"};

constexpr Size kRenderSize{512, 512};
constexpr float kRenderScale = 0.185f;
// Where the portrait's origin lies in each render, from the middle of its lower edge.
constexpr Vec2 kEyeShadowOrigin{-5, 265}, kMakeUpOrigin{-3, 258};

constexpr int kTrayZ = 50, kHudZ = 100;
constexpr float kTrayHeight = 200, kTrayMargin = 20, kTrayBottom = 110;
constexpr float kSweepSeconds = 1.5f;

}  // namespace

MakeUpScene::~MakeUpScene() {
  armatures().unload(kPortraitFile);
  textures().purgeUnused();
}

bool MakeUpScene::init() {
  // The model and the grid come from the overrides initModel and initGridAndAdapter, and both must
  // exist before anything below runs.
  if (!initWithCSBFile("make_1.csb") || !model || !slidingGrid_) return false;
  setBackground("content/bg/bg_makeup.jpg");
  GameData::getInstance()->clearMakeUpDataMap();
  GameData::getInstance()->clearGameArmature();
  initTray();
  // Built only now because it keeps references to the model and to the tray, which initTray has
  // just loaded.
  eyeMasks_.emplace(*this, *model, *tray);
  addButtonLayer(kHudZ);
  logicDoneListener = listenToEvent(kLogicDone, [this](const Event& event) { logicDone(event); });
  unlock_.onResult = [this] { model->play(0); };
  initRandMusic();
  return true;
}

void MakeUpScene::initModel() {
  armatures().unload(kPortraitFile);
  model = Armature::create(kPortraitFile, "KWOL_MakeUp");
  if (!model) return;
  PWVisibleRect::setPosition(model, kPortraitPoint);
  addToContentLayer(model);
  UtilSet::setBonesBlendFuncAlpha(model);
  for (const char* name : kClearAtFirst) setBoneOpacity(name, 0);
  for (const char* name : kEmptyAtFirst) {
    if (Bone* bone = model->getBone(name)) bone->showDisplay(Bone::kNoDisplay);
  }
}

void MakeUpScene::replaceModel() {
  const std::string folder = format("animation/makeup/model%d/", GameData::getInstance()->getModelId());
  // Both lid bones get the same picture, so a blink matches the closed eyes. Model 2, for example,
  // takes it from animation/makeup/model2/h_close_eye.png.
  changeBoneSkin("h_model1", folder + "h_model.png");
  for (const char* lids : {"h_close_eye1", "h_blink"}) changeBoneSkin(lids, folder + "h_close_eye.png");
}

void MakeUpScene::initSaveBoneNames(std::vector<std::string>& names) {
  // The names are appended, so those already in the list are kept.
  names.insert(names.end(), {"eyeliner_0", "eyeliner_1", "blusher_1", "blusher_2", "lip_gross", "brow_1"});
  setMakeUpSizeAndScale(kRenderSize, kRenderScale);
}

void MakeUpScene::initTray() {
  resetToolManager(getContentLayer());
  tray = loadTools("content/makeup/MakeConfig.csv", kTrayHeight, kTrayMargin);
  // The tray opens on its last page so that the sweep in onFirstEnter has all the pages to run
  // through on its way to page 1.
  tray->setPage(makeup::kLastPage);
  tray->setIndicate("content/public/point_1.png", "content/public/point_2.png");
  Node* table = findViewByName(getRoot(), "table");
  if (!table) return;
  // Anchored at the middle of its lower edge, the tray is centred on the table: on one 640 wide it
  // stands at x 320, 110 above the lower edge.
  tray->setAnchor({0.5f, 0});
  tray->setPosition({table->getContentSize().width / 2, kTrayBottom});
  table->addChild(tray, kTrayZ);
}

void MakeUpScene::setBoneOpacity(const std::string& bone, uint8_t opacity) {
  // A bone without a display is passed over, so callers need not check the name first.
  if (Node* display = model->getDisplay(bone)) display->setOpacity(opacity);
}

void MakeUpScene::onFirstEnter() {
  playTimeline("in_table");
  // Sweeping past all the pages shows the player that there are more than one.
  tray->scrollToPage(1, kSweepSeconds, nullptr);
  playSound("sound/model/make/makeup_start.mp3");
}

void MakeUpScene::onExit() {
  GameData& data = *GameData::getInstance();
  data.setEyeShadowSprite(saveEyeShadow(kEyeShadowOrigin.x, kEyeShadowOrigin.y));
  data.setMakeUpSprite(saveMakeUpSprite(kMakeUpOrigin.x, kMakeUpOrigin.y));
  Activity::onExit();
}

Sprite* MakeUpScene::saveEyeShadow(float dx, float dy) {
  // Only the shadows and lashes are drawn here, as a picture of their own with its own origin.
  return renderBones({"eye_shadow_1", "eye_shadow_2", "eyelash_1", "eyelash_2"}, dx, dy);
}

void MakeUpScene::transactionScene() {
  // Both a tap on the kNext tool and the end of its use lead here.
  playSound("sound/ui/button_next.mp3");
  leave(&SceneEnterController::enterDressScene);
}

bool MakeUpScene::onBackKeyDown() {
  Activity::onBackKeyDown();
  return false;
}

}  // namespace game
