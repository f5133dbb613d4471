#pragma once

#include <optional>

#include "Classes/depends/module/makeup/MakeUpLayer.h"
#include "Classes/scene/common/Activity.h"
#include "Classes/scene/common/SlidingGrid.h"
#include "Classes/scene/common/ToolRange.h"
#include "Classes/scene/common/VideoUnlock.h"
#include "Classes/scene/makeup/EyeMasks.h"

namespace game {

// Face spa and makeup: seventeen pages of tools that work on the model's portrait. Whenever the scene exits, what has
// been painted is rendered into two pictures for the later scenes to put on her.
class MakeUpScene : public Activity<MakeUpLayer> {
 public:
  static Scene* scene() { return Scene::createAround(create()); }
  static MakeUpScene* create() { return createObject<MakeUpScene>(); }
  ~MakeUpScene() override;
  bool init() override;
  void onExit() override;
  bool onBackKeyDown() override;

  // For a tray that has four lash wands after the lens case: gives them the pictures and the item of a style, 1 to 4.
  void changeEyeLashes(Tool* chooser, int style);

 private:
  // The frame and the portrait: MakeUpScene.cpp.
  std::string music() const override { return "sound/bg/bgm_makeup.mp3"; }
  void onFirstEnter() override;
  void initModel() override;
  void replaceModel() override;
  void initSaveBoneNames(std::vector<std::string>& names) override;
  void initTray();
  void setBoneOpacity(const std::string& bone, uint8_t opacity);
  Sprite* saveEyeShadow(float dx, float dy);
  void transactionScene();

  // What the tools do beyond their logics: MakeUpTools.cpp.
  bool isOneOf(const ToolRange& range, const Tool* tool) const { return range.positionOf(*tray, tool) > 0; }
  bool isGridTool(const Tool* tool) const;
  void toolAdded(Tool* tool) override;
  bool touchTool(Tool* tool) override;
  void toolCanNotUse(Tool* tool) override;
  void toolBegin(Tool* tool) override;
  void toolEnd(Tool* tool) override;
  void toolClick(Tool* tool) override;
  void toolChosen(Tool* tool);
  bool changeRougeIndex(Tool* tool);
  bool changeLipRougeIndex(Tool* tool);
  bool changeEyeLashIndex(Tool* tool);
  void pageChange(long page) override;
  void logicDone(const Event& event);
  void handFoamToSprayer(Tool* cleanser);
  void showFreckleMask(Tool* tool);
  void putOnLashes(Tool* tool, int style);

  // The item grid: MakeUpGrid.cpp.
  void initGridAndAdapter() override;
  void showGrid() override;
  void hideGrid() override;
  Adapter::Items loadIconData(const std::string& category) override;
  void itemClick(GridView* sender, long index) override;
  void changeClothes(const std::string& category, long index) override;

  // What she says: MakeUpVoices.cpp.
  void initRandMusic();
  void remarkOnUse(const Tool* tool);
  void delayPlayMusic();

  Subscription logicDoneListener;
  RefPtr<SlidingGrid> slidingGrid_;
  std::string lastGridCategory;
  bool gridShown = true;
  int lashStyle = 1;
  std::optional<EyeMasks> eyeMasks_;
  RandomVoice voice_{*this};
  VideoUnlock unlock_{*this};
};

}  // namespace game
