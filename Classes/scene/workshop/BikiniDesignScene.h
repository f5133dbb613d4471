#pragma once

#include <optional>

#include "Classes/scene/common/Activity.h"
#include "Classes/scene/workshop/ShowStep.h"
#include "Classes/scene/workshop/WorkTable.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"

namespace game {

// The swimsuit workshop: measure, style, fabric, spray, iron, cut, sew and show. The scene keeps what the steps share
// and leads from one to the next; each step is a node of its own in the content layer, or a picker above it.
class BikiniDesignScene : public Activity<StudioLayer> {
 public:
  static Scene* createScene() { return Scene::createAround(create()); }
  static BikiniDesignScene* create() { return createObject<BikiniDesignScene>(); }
  bool init() override;
  ~BikiniDesignScene() override;

 private:
  std::string music() const override { return "sound/bg/bgm_bikini.mp3"; }
  void onFirstEnter() override { playSound("sound/model/bikini/bikini_start.mp3"); }
  // Next, and any button of the photo frame that has no handler of its own.
  void onButtonClick(Widget* sender, Widget::TouchEventType type) override;

  void addNextButton();
  void showNextButton() { nextButton_->setVisible(true); }
  void hideNextButton() { nextButton_->setVisible(false); }
  void goToNextStep();
  // Clears the step before away.
  void showStep(Node* step);

  void initTool();
  void initChooseStyle();
  void initChooseCloth();
  void initSplitLayer();
  void initTailorLayer();
  void onSewn();
  void tailorFailed();
  void resetTailor() { initTailorLayer(); }
  void initShow();

  RefPtr<WorkTable> table_;
  RefPtr<Button> nextButton_;
  RefPtr<Node> progressFrame_;
  RefPtr<ProgressBar> progressBar_;
  Design design_;
  std::optional<ShowStep> show_;
};

}  // namespace game
