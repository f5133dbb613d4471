/*
 * Declares the scene in which tools treat places on the model's back. Tool logics reach
 * logicDone(), which hands the tool and the bone to one of the private reactions. These add
 * pictures to the UI layer at the bone's position, and the tray's pages and positions identify the
 * tools.
 */
#pragma once

#include "Classes/depends/module/makeup/SpaLayer.h"
#include "Classes/scene/common/Activity.h"
#include "Classes/scene/common/ToolRange.h"
#include "Classes/ui/HBSprite.h"

namespace game {

// The model's back is pampered with five tools, in any order. Their logics find the places, which are bones; what
// happens there is up to this scene.
class BackSpaScene : public Activity<SpaLayer> {
 public:
  // The first number is the page. These values have to agree with the tray that the tool table
  // produces, because isTool() compares positions and not names.
  static constexpr ToolRange kSqueezer{1, 1}, kBandAid{1, 2}, kOintment{1, 3};
  static constexpr ToolRange kOil{2, 1}, kHotStone{2, 2}, kFinish{2, 3};

  static BackSpaScene* create() { return createObject<BackSpaScene>(); }
  static Scene* createScene() { return Scene::createAround(create()); }
  bool init();

 protected:
  std::string music() const override { return "sound/bg/bgm_backspa.mp3"; }
  void onFirstEnter() override;

  void initModel() override;
  void replaceModel() override;
  void preHideModel() override;
  void toolBegin(Tool* tool) override;
  void toolEnd(Tool* tool) override;
  void logicDone(const Event& event) override;
  void pageChange(long page) override;
  virtual void toolClick(Tool* tool);

 private:
  // Ointment or oil: it lies on her as a patch until it is rubbed in.
  struct Lotion;

  static constexpr int kBandAidCount = 4, kStoneCount = 3;
  // Shared by logicDone(), which sets it on a bone, and showTipDot(), which skips bones that have
  // it.
  static constexpr int kStoneLaid = 1001;
  // Lower than the table's 100 in the same layer, so what lies on the back passes behind the
  // table.
  static constexpr int kOnBackZ = 50;
  static const Lotion kEmulsion, kMassageOil;

  static std::string stoneBone(int number) { return "stone_" + std::to_string(number); }
  static std::string bandAidBone(const std::string& number) { return "band_adis_u" + number; }
  static Vec2 getBoneWorldPos(Bone* bone);

  void addTray();
  // Dereferences the tray, so addTray() has to have run.
  bool isTool(const Tool* tool, ToolRange place) const { return place.positionOf(*tray, tool) != 0; }
  Sprite* addOnBack(const std::string& picture, Vec2 position);

  void squeeze(Tool& tool, Bone& bone);
  void stickBandAid(Tool& tool, Bone& bone);

  void applyOintment(Tool& tool, Bone& bone);
  void pourOil(Tool& tool, Bone& bone);
  void addPatch(const Lotion& lotion, Vec2 position);
  void addSlideTips(Node* patch);
  void touchEventCall(HBSprite* patch, HBSprite::TouchEventType type, const Touch* touch);
  void rubIn(HBSprite& patch, const Lotion& lotion, float fadeSeconds);

  void layStone(Tool& tool, Bone& bone);
  void addHotStoneParticle(Node* stone);
  void showTipDot();
  void hideTipDot();
  void dropStone();

  int rubCount = 0;
  // Weak, because the layer owns the sprites and they can remove themselves. The size of hotStones
  // is the number of stones laid so far.
  std::vector<WeakPtr<Sprite>> tipDots, hotStones;
  bool stonesDropped = false;
};

}  // namespace game
