#pragma once

#include <optional>

#include "Classes/depends/module/dressup/DressLayer.h"
#include "Classes/scene/common/Activity.h"
#include "Classes/scene/common/GridPicker.h"
#include "Classes/scene/common/SlidingGrid.h"
#include "engine/scene/Scene.h"

namespace game {

// The model is dressed from a table of ten categories, and keeps her outfit for the scenes that follow.
// Choosing and putting on are in DressUpSceneItems.cpp.
class DressUpScene : public Activity<DressLayer> {
 public:
  // The categories. Each is the name of a check box, of a folder of pictures and, with a number, of bones.
  static constexpr const char* btnName[] = {"top",         "bottom", "dress",    "coat",     "shoes",
                                            "accessories", "hair",   "headwear", "necklace", "earings"};

  static Scene* createScene() { return Scene::createAround(create()); }
  static DressUpScene* create() { return createObject<DressUpScene>(); }
  ~DressUpScene() override;
  bool init() override;
  void onExit() override;

 private:
  std::string music() const override { return "sound/bg/bgm_dressup.mp3"; }
  void onFirstEnter() override { playSound("sound/model/dressup/dressup_start.mp3"); }
  void onButtonClick(Widget* sender, Widget::TouchEventType type) override;

  void initModel() override;
  void replaceModel() override {}  // she arrives with her own pictures
  void initUI();
  void initNeedHiddenPanel();
  void lowerTableForShoes();
  void moveTable(float below);
  void initRandMusic();
  void delayPlayMusic();

  void initGridAndAdapter() override;
  void initPicker(IAPAdapterM& gridAdapter);
  void onCheckBoxClick(CheckBox* sender, CheckBox::EventType type) override;
  void showGrid() override { tray_->show(); }
  void hideGrid() override { tray_->hide(); }
  std::string getDressRootPath() override;
  Adapter::Items loadIconData(const std::string& type) override;

  void itemClick(GridView* sender, long index) override;
  void chooseItem(long index);
  void changeClothes(const std::string& type, long index, bool hideMissing) override;
  void completeOutfit(const std::string& type);
  void playParticleSystem(const std::string& type);

  RefPtr<SlidingGrid> tray_;
  std::optional<GridPicker> picker_;
  RefPtr<Node> table_;
  RefPtr<CheckBox> tableSwitch_;
  Vec2 raisedTablePosition_{0, 0};
  RandomVoice voice_{*this};
};

}  // namespace game
