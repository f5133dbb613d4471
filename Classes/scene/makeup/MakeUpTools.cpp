/*
 * Adds what the tools do in this scene beyond their own logics. The start of a use and a tap both
 * pass through toolChosen, which sets colours, closes the grid or updates the lens case. A
 * finished logic arrives in logicDone, which finds the tool's role by its place in the tray and
 * passes the result on to the sprayer, the eye masks, the freckle mask or the lashes. Changing
 * pages tidies up behind the player.
 */
#include <algorithm>

#include "Classes/component/effect/MyLogic.h"
#include "Classes/depends/component/runtimetool/tool_effect/LogicData.h"
#include "Classes/scene/common/Props.h"
#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/scene/makeup/MakeUpTray.h"

namespace game {

using namespace makeup;

namespace {

// The last page steps back to bring the necklace into view.
constexpr float kZoomedOut = 0.75f, kZoomSeconds = 0.25f;
constexpr Vec2 kPowderPoint{320, 480};
constexpr float kFreckleMaskSeconds = 2;
constexpr int kShownOnceTag = 1111, kBadgeTag = 1111101;

// Lipsticks differ only by their place in the row, which is the number of their colour. 0 is no lipstick.
bool changeLipColour(Tool* tool, int colour) {
  // The result depends on the place alone, so a lipstick without this logic still counts as
  // handled.
  if (auto* logic = tool->getLogic<MyLogic_4>(); logic && colour > 0) logic->updateIndex(colour);
  return colour > 0;
}

}  // namespace

bool MakeUpScene::isGridTool(const Tool* tool) const {
  return std::ranges::any_of(kGridTools, [&](const ToolRange& range) { return isOneOf(range, tool); });
}

void MakeUpScene::toolAdded(Tool* tool) { VideoUnlock::badgeTool(tool, kBadgeTag); }

bool MakeUpScene::touchTool(Tool* tool) { return !VideoUnlock::isToolLocked(tool->getToolTag()); }

// The refused tool must not become the current one, or an open grid would hand its items to it.
void MakeUpScene::toolCanNotUse(Tool* tool) { unlock_.unlockTool(tool, kBadgeTag); }

void MakeUpScene::toolBegin(Tool* tool) {
  // Set before toolChosen, because hideGrid may clear it again when the tool closes an open grid.
  currentGridTool = tool;
  if (isGridTool(tool)) {
    const std::string& category = tool->getToolBean().targetPath;
    // The exchange stands first so that the category is noted in every case. A second brow tool
    // with the grid open changes nothing, while the same tool with the grid closed loads the tiles
    // again and opens it.
    if (std::exchange(lastGridCategory, category) != category || !slidingGrid_->isOpen()) {
      changeGridData(category);
      showGrid();
    }
  }
  if (isOneOf(kLensCase, tool)) playSound("sound/tool/button2.mp3");
  toolChosen(tool);
}

void MakeUpScene::toolClick(Tool* tool) {
  lastGridCategory = tool->getToolBean().targetPath;
  if (isOneOf(kLipRemover, tool)) playSound("sound/ui/magic.mp3");
  if (isGridTool(tool)) MakeUpLayer::toolClick(tool);
  if (isOneOf(kNext, tool)) transactionScene();
  toolChosen(tool);
}

// What a tap and the start of a use have in common.
void MakeUpScene::toolChosen(Tool* tool) {
  // The three ranges lie on pages 14, 15 and 10, so at most one applies. None of their tools
  // closes the grid or is the lens case, and the rest can be skipped.
  if (changeRougeIndex(tool) || changeLipRougeIndex(tool) || changeEyeLashIndex(tool)) return;
  for (int page = kFirstPaintPage; page <= kLastPaintPage; ++page) {
    if (isOneOf({page, 1}, tool)) hideGrid();
  }
  // Comes after the grid has been opened or closed, so gridShown already tells which picture fits.
  if (isOneOf(kLensCase, tool)) {
    tool->getNormalSprite()->setPicture(gridShown ? "content/makeup/contact_lens_case_s.png"
                                                  : "content/makeup/contact_lens_case_d.png");
  }
}

void MakeUpScene::toolEnd(Tool* tool) {
  if (isOneOf(kNext, tool)) return transactionScene();
  if (isOneOf(kPowder, tool)) addParticle(getContentLayer(), "particle/spa_powder.plist", designPoint(kPowderPoint));
  remarkOnUse(tool);
}

bool MakeUpScene::changeRougeIndex(Tool* tool) { return changeLipColour(tool, kRougeColours.positionOf(*tray, tool)); }

bool MakeUpScene::changeLipRougeIndex(Tool* tool) { return changeLipColour(tool, kLipColours.positionOf(*tray, tool)); }

bool MakeUpScene::changeEyeLashIndex(Tool* tool) {
  // Places count from the start of the range: on page 10 tool 4 is colour 1 and tool 11 is colour
  // 8. The style is the one that putOnLashes noted last, or 1 before that.
  const int colour = kLashColours.positionOf(*tray, tool);
  if (auto* logic = tool->getLogic<MyLogic_4_ex>(); logic && colour > 0) logic->updateIndex(lashStyle, colour);
  return colour > 0;
}

void MakeUpScene::changeEyeLashes(Tool*, int style) {
  constexpr int kWandsPerStyle = 4;
  playSound("sound/tool/select7.mp3");
  for (int number = 1; Tool* wand = kLashWands.toolAt(*tray, number); ++number) {
    // Each style has four pictures in a row: style 2 with wand 3 gives 2 * 4 + 3, picture 11.
    // Style 1 starts at 5.
    wand->updateUseImg(format("makeup/eye_lashes/eye_lashes%d.png", style * kWandsPerStyle + number));
    if (auto* logic = wand->getLogic<Logic_MakeUp>()) logic->updateIndex(style);
  }
}

void MakeUpScene::pageChange(long page) {
  MakeUpLayer::pageChange(page);
  // The old page is kept because the steps below depend on the page being left as well as on the
  // new one.
  const long left = std::exchange(currentPage, page);
  if (page == kLastPage || left == kLastPage) {
    // A zoom that is still running must stop first, or it would pull against the new one when the
    // player turns back quickly.
    model->stopAllActions();
    model->runAction(act::scaleTo(kZoomSeconds, page == kLastPage ? kZoomedOut : 1));
  }
  // Without this the slices would stay on her eyes, and the plates half empty, on the pages that
  // follow.
  if (left == kEyeMaskPage) eyeMasks_->resetEyeMask();
  if (left != kWashingPage) return;

  // Whatever she has not had washed off goes by itself.
  for (const Tool* tool : tray->getTools(kWashingPage)) {
    if (OperateLogic* logic = tool->getLogic()) logic->clearResults();
  }
  if (Bone* grime = model->getBone("facial_dullness")) grime->showDisplay(Bone::kNoDisplay);
}

void MakeUpScene::logicDone(const Event& event) {
  const auto* done = event.payload<const LogicData>();
  if (!done) return;
  Tool* tool = done->tool;
  if (isOneOf(kCleansers, tool)) handFoamToSprayer(tool);
  if (isOneOf(kFreckleMask, tool)) showFreckleMask(tool);
  // A place of 0 means that the tool is no eye mask and skips the call. The name in the event is
  // the bone the slice was used on.
  if (const int mask = kEyeMasks.positionOf(*tray, tool)) eyeMasks_->setEyeMask(*tool, done->name, mask);
  if (const int style = kLashStyles.positionOf(*tray, tool)) putOnLashes(tool, style);
}

void MakeUpScene::handFoamToSprayer(Tool* cleanser) {
  OperateLogic::Nodes foam = cleanser->getLogic()->getLogicResults();
  const Tool* sprayer = kSprayer.toolAt(*tray);
  // The sprayer's logic is given the nodes that the cleanser has left, so that it can deal with
  // them. Without a sprayer that has this logic, they stay as they are.
  if (auto* rinse = sprayer ? sprayer->getLogic<MyLogic_2>() : nullptr) rinse->addNode(foam);
}

void MakeUpScene::showFreckleMask(Tool* tool) {
  Node* mask = model->getDisplay("freckle_mask_1");
  if (!mask || mask->getTag() == kShownOnceTag) return;
  // The tag on the display itself records that the mask has been shown, so later uses return
  // above.
  mask->setTag(kShownOnceTag);
  mask->setOpacity(255);
  // The bone is looked up again by name when the time is over, so no pointer to the display is
  // kept meanwhile.
  runAction(act::after(kFreckleMaskSeconds, [this] { setBoneOpacity("freckle_mask_1", 0); }));
  tool->getUseSprite()->setVisible(false);
}

void MakeUpScene::putOnLashes(Tool* tool, int style) {
  changeBoneSkin("eyelash_2", format("content/makeup/eye_lashes/%d.png", style));
  setBoneOpacity("eyelash_2", 255);
  // The colours on the next page need this to choose the lashes of the same style.
  lashStyle = style;
  tool->getUseSprite()->setVisible(false);
}

}  // namespace game
