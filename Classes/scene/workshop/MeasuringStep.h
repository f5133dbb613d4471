#pragma once

#include "Classes/scene/workshop/RulerTool.h"
#include "Classes/scene/workshop/WorkTable.h"
#include "engine/scene/ProgressBar.h"

namespace game {

// The model is measured three times: the tape is carried from the table to a dot on her, and pulled out to a second.
class MeasuringStep : public Node {
 public:
  static constexpr const char* kToolData = "ruler";
  static constexpr int kMeasurementCount = 3;

  static MeasuringStep* create(WorkTable* table, ProgressBar* progressBar, std::function<void()> onFinished) {
    return createObject<MeasuringStep>(table, progressBar, std::move(onFinished));
  }
  bool init(WorkTable* table, ProgressBar* progressBar, std::function<void()> onFinished);

 private:
  void showTipDot(int index, bool atEnd);
  void layTape();
  void makeRuler(Vec2 point);
  void addSlideTips(Node* parent, Vec2 from, Vec2 to);
  void removeModelTips();
  void onMeasured();
  void showDialog(Vec2 point, int index);

  RefPtr<WorkTable> table_;
  RefPtr<ProgressBar> progressBar_;
  std::function<void()> onFinished_;
  RefPtr<HBSprite> tool_;
  RefPtr<Sprite> model_, tipDot_;
  RefPtr<RulerTool> tape_;
  int modelId_ = 1;
  int measurementsDone_ = 0;
};

}  // namespace game
