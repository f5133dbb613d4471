/*
 * Takes three measurements of the model with a tape. Picking up the tool shows a dot at the start
 * of the current line; reaching it swaps the tool for a RulerTool, and the dot moves to the end as
 * its target. The ruler's MEASURED event brings the tool back, shows the result and moves the bar
 * on. measurementsDone_ ties this together, as both the index of the current line and the count of
 * finished ones.
 */
#include "Classes/scene/workshop/MeasuringStep.h"

#include "Classes/scene/common/Props.h"
#include "Classes/scene/common/Sounds.h"
#include "Classes/ui/flow/GameData.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

constexpr int kModelCount = 4;

// texts has one entry per model: model 2 finds its waist at index 1, 58cm.
struct Measurement {
  Vec2 start, end;  // in the model's picture
  const char* texts[kModelCount];
};

constexpr Measurement kMeasurements[MeasuringStep::kMeasurementCount] = {
    {{126, 614}, {310, 614}, {"Bust:79cm", "Bust:82cm", "Bust:80cm", "Bust:87cm"}},
    {{147, 538}, {276, 538}, {"Waist:59cm", "Waist:58cm", "Waist:56cm", "Waist:61cm"}},
    {{79, 448}, {291, 448}, {"Hips:82cm", "Hips:84cm", "Hips:84cm", "Hips:87cm"}},
};

constexpr WorkTable::ToolKind kTapeTool{MeasuringStep::kToolData, "content/bikinidesgin/tools/tape_s.png", 0.7f};
constexpr int kTapeZ = 10, kBubbleZ = 15;
constexpr float kPercentPerMeasurement = 33;
constexpr Vec2 kBubbleOffset{100, 100};
constexpr Color kBubbleInk{160, 84, 43, 255};
constexpr const char* kLightName = "tip_light";
constexpr const char* kHandName = "tip";

}  // namespace

bool MeasuringStep::init(WorkTable* table, ProgressBar* progressBar, std::function<void()> onFinished) {
  table_ = table;
  progressBar_ = progressBar;
  onFinished_ = std::move(onFinished);
  // Kept within 1 to 4, since it picks a picture and, less one, an entry of texts; 7 becomes 4.
  modelId_ = glm::clamp(GameData::getInstance()->getModelId(), 1, kModelCount);
  model_ = addSprite(this, format("content/bikinidesgin/model/%d.png", modelId_), {320, 480});
  tipDot_ = addPicture(model_, "content/bikinidesgin/tools/dot_1.png");
  tipDot_->setVisible(false);
  tipDot_->runAction(pulse(1.2f, 0.5f, 0.5f));

  const auto showStart = [this] {
    // Once three lines are done the index would be 3, past the end of kMeasurements, so a later
    // pick-up shows no dot.
    if (measurementsDone_ < kMeasurementCount) showTipDot(measurementsDone_, false);
  };
  tool_ = table->putTool(kTapeTool, {.onPickedUp = showStart,
                                     .onBackHome = [this] { tipDot_->setVisible(false); },
                                     .onReached = [this](int) { layTape(); }});
  return true;
}

void MeasuringStep::showTipDot(int index, bool atEnd) {
  const Measurement& measurement = kMeasurements[index];
  tipDot_->setVisible(true);
  tipDot_->setPosition(atEnd ? measurement.end : measurement.start);
  if (atEnd) {
    addSlideTips(model_, measurement.start, measurement.end);
  } else {
    playSound("sound/ui/ruler_pick.mp3");
  }
  // The old rectangle goes, so that only the dot's present place counts. The dot has to be moved
  // before this.
  tool_->removeAllRect();
  tool_->addResponseRectByNode(tipDot_);
}

void MeasuringStep::layTape() {
  // Precedes showTipDot, which moves the dot from the start of the line to its end.
  makeRuler(tipDot_->getPosition());
  tool_->setEventAble(false);
  tool_->setVisible(false);
  showTipDot(measurementsDone_, true);
  // The dot's position is in the model's picture, while the target is given in world space.
  tape_->setTargerPos(model_->convertToWorldSpace(tipDot_->getPosition()));
}

void MeasuringStep::makeRuler(Vec2 point) {
  // The ruler is made once, at the first line, then moved and reset for each line.
  if (!tape_) {
    playSound("sound/model/bikini/bikini_measure.mp3");
    tape_ = RulerTool::create("content/bikinidesgin/tools/tape_u_3.png", "content/bikinidesgin/tools/tape_u_2.png");
    tape_->setEventCall([this](RulerTool*, RulerTool::EventType type) {
      if (type == RulerTool::EventType::MEASURED) onMeasured();
    });
    model_->addChild(tape_, kTapeZ);
  }
  tape_->setVisible(true);
  tape_->setPosition(point);
  tape_->reset();
}

void MeasuringStep::addSlideTips(Node* parent, Vec2 from, Vec2 to) {
  Sprite* light = addPicture(parent, "content/public/guide_right.png", from);
  light->setAnchor({0.02f, 0.54f});
  light->setName(kLightName);

  addPointingHand(parent, from)->runAction(showTheWay(from, to, 1, 2));
}

void MeasuringStep::removeModelTips() {
  for (const char* name : {kLightName, kHandName}) model_->removeChild(model_->getChildByName(name));
}

void MeasuringStep::onMeasured() {
  removeModelTips();
  tipDot_->setVisible(false);
  tape_->setVisible(false);
  // The end dot's rectangle goes before the tool takes touches again, so that the tool cannot
  // respond to it on the way home.
  tool_->removeAllRect();
  tool_->setEventAble(true);
  tool_->setVisible(true);
  table_->sendToolHome();

  // The old count picks the text, the new one the progress: the first line shows text 0 and moves
  // the bar to 33, the third moves it to 99.
  const int index = measurementsDone_++;
  showDialog(kMeasurements[index].end + kBubbleOffset, index);
  progressBar_->runAction(act::progressTo(0.5f, kPercentPerMeasurement * measurementsDone_));
  if (measurementsDone_ == kMeasurementCount) onFinished_();
}

void MeasuringStep::showDialog(Vec2 point, int index) {
  Sprite* bubble = addPicture(model_, "content/bikinidesgin/tools/dialog_box.png", point, kBubbleZ);
  bubble->setCascadesColor(true);
  // The bubble lasts 1.5 + 1 = 2.5 s and takes the text, its child, away with it.
  bubble->runAction(act::sequence({act::delay(1.5f), act::fadeOut(1), act::removeSelf()}));

  Label* text = orBlank(Label::create(kMeasurements[index].texts[modelId_ - 1], "font/Lobster 1.4.otf", 30));
  text->setColor(kBubbleInk);
  text->setPosition(bubble->getContentSize().center());
  bubble->addChild(text);
  playSound("sound/ui/measuredone.mp3");
}

}  // namespace game
