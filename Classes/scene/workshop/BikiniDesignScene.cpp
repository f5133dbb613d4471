/*
 * Leads through the workshop one step at a time. A finished step shows the Next button, and
 * goToNextStep works out what follows from the tool on the table and two tags, with no step
 * counter. The style and colour pickers lead on by their own callbacks instead. The table serves
 * from measuring through ironing, the progress bar lasts until the show, and design_ carries the
 * chosen style and colour to the later steps.
 */
#include "Classes/scene/workshop/BikiniDesignScene.h"

#include "Classes/scene/common/Buttons.h"
#include "Classes/scene/common/DressedModel.h"
#include "Classes/scene/common/Gauge.h"
#include "Classes/scene/common/Props.h"
#include "Classes/scene/workshop/ChooseColorLayer.h"
#include "Classes/scene/workshop/ChooseStyleLayer.h"
#include "Classes/scene/workshop/MeasuringStep.h"
#include "Classes/scene/workshop/PressingStep.h"
#include "Classes/scene/workshop/SewingStep.h"
#include "Classes/scene/workshop/SplitLayer.h"
#include "Classes/scene/workshop/TailorFailLayer.h"
#include "engine/core/Random.h"

namespace game {
namespace {

constexpr const char* kStudioBackground = "content/bikinidesgin/bg_bikini.jpg";
constexpr int kCoverZ = 1000;
// On the progress frame and on the Next button. With the data of the tool on the table they tell where Next leads.
constexpr int kSewnTag = 11111, kShowTag = 111111;

}  // namespace

bool BikiniDesignScene::init() {
  if (!JTLayer::init()) return false;
  setBackground(kStudioBackground);
  table_ = WorkTable::create();
  addToUILayer(table_);
  addNextButton();
  progressBar_ = addGauge(getUILayer(), 250);
  progressFrame_ = progressBar_->getParent();
  addButtonLayer();
  // Comes last, because measuring needs both the table and the progress bar.
  initTool();
  return true;
}

BikiniDesignScene::~BikiniDesignScene() {
  armatures().unload(SewingStep::kMachineFile);
  armatures().unload(kDressedModelFile);
}

void BikiniDesignScene::addNextButton() {
  nextButton_ = createButton(kNextButtonPicture, [this] { goToNextStep(); });
  placeAsNextButton(nextButton_);
  nextButton_->runAction(pulse(1.1f, 1, 1, 0.95f));
  addToUILayer(nextButton_);
  hideNextButton();
}

void BikiniDesignScene::onButtonClick(Widget*, Widget::TouchEventType type) {
  if (type == Widget::TouchEventType::ENDED) goToNextStep();
}

// The show tag is tested first, since by then the progress frame is gone. From cutting on there is
// no table, so the tool data is empty and the sewn tag decides: it is absent after cutting and
// present after sewing.
void BikiniDesignScene::goToNextStep() {
  // Hidden before the branches, because initShow shows it again at once.
  hideNextButton();
  if (nextButton_->getTag() == kShowTag) return goTo(&SceneEnterController::enterSpaScene);

  const std::string tool = table_ ? table_->getToolData() : "";
  if (tool == MeasuringStep::kToolData) {
    initChooseStyle();
  } else if (tool == PressingStep::kIronData) {
    initSplitLayer();
  } else if (progressFrame_->getTag() == kSewnTag) {
    initShow();
  } else {
    initTailorLayer();
  }
  playSound("sound/ui/button_common1.mp3");
}

void BikiniDesignScene::showStep(Node* step) {
  getContentLayer()->removeAllChildren();
  addToContentLayer(step);
}

void BikiniDesignScene::initTool() {
  showStep(MeasuringStep::create(table_, progressBar_, [this] { showNextButton(); }));
}

void BikiniDesignScene::initChooseStyle() {
  // The tape goes first, as its callbacks point into the measuring step that showStep removes.
  table_->putToolAway();
  showStep(nullptr);
  progressFrame_->setVisible(false);
  ChooseStyleLayer* picker = ChooseStyleLayer::create();
  picker->setChooseCall([this](long style) {
    design_.style = static_cast<int>(style);
    initChooseCloth();
  });
  addToUILayer(picker, kCoverZ);
}

void BikiniDesignScene::initChooseCloth() {
  playSound(format("sound/model/bikini/bikini_cloth%d.mp3", randomBelow(2) + 1));
  setBackground("content/bikinidesgin/bg_design.jpg");
  // The picker's callbacks share ownership of this step, so it exists for as long as they do.
  const RefPtr<PressingStep> cloth = PressingStep::create(table_, progressBar_, [this] { showNextButton(); });
  showStep(cloth);

  ChooseColorLayer* picker = ChooseColorLayer::create();
  picker->setChooseCall([this, cloth](ChooseColorLayer*, int colour) {
    design_.colour = colour;
    cloth->showFabric(colour);
  });
  // Spraying waits for the tray to close. If no swatch was tapped, the colour is still 1, the
  // default of Design.
  picker->setCloseCall([this, cloth] {
    progressFrame_->setVisible(true);
    cloth->startSpraying();
  });
  addToUILayer(picker);
}

void BikiniDesignScene::initSplitLayer() {
  // table_ becomes null here, which keeps goToNextStep from finding the iron again after the cut.
  std::exchange(table_, nullptr)->removeFromParent();
  progressFrame_->setVisible(false);
  SplitLayer* cutting = SplitLayer::create(design_.style, design_.colour);
  if (cutting) cutting->setDoneCall([this] { showNextButton(); });
  showStep(cutting);
}

// Also the way to try again: a new SewingStep replaces the failed one, with the same colour.
void BikiniDesignScene::initTailorLayer() {
  progressFrame_->setVisible(true);
  showStep(SewingStep::create(design_.colour, progressBar_, [this](bool sewn) { sewn ? onSewn() : tailorFailed(); }));
}

void BikiniDesignScene::onSewn() {
  progressFrame_->setTag(kSewnTag);
  showNextButton();
}

void BikiniDesignScene::tailorFailed() {
  playSound("sound/ui/miss.mp3");
  TailorFailLayer* oops = TailorFailLayer::create();
  oops->tryAgainCall = [this] { resetTailor(); };
  addToUILayer(oops, kCoverZ);
  oops->showWithScale(TailorFailLayer::kPopSeconds);
}

void BikiniDesignScene::initShow() {
  showStep(nullptr);
  std::exchange(progressFrame_, nullptr)->removeFromParent();
  setBackground(kStudioBackground);
  show_.emplace(*this, design_);
  // From here on Next leaves for the spa scene.
  nextButton_->setTag(kShowTag);
  showNextButton();
}

}  // namespace game
