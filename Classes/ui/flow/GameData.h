#pragma once

#include <map>
#include <string>

#include "Classes/util/Prelude.h"
#include "engine/rig/Armature.h"
#include "engine/scene/RenderTexture.h"

namespace game {

// What one scene hands on to later ones: the model, her makeup and her clothes. Objects are null until they are made.
class GameData {
 public:
  static GameData* getInstance();

  // 1 to 4 once she has been chosen.
  int getModelId() const { return modelId_; }
  void setModelId(int id) { modelId_ = id; }
  Armature* getGameArmature() const { return gameArmature_; }
  void setGameArmature(Armature* armature) { gameArmature_ = armature; }
  void clearGameArmature() { gameArmature_.reset(); }

  Sprite* getMakeUpSprite() const { return makeUp_.sprite; }
  void setMakeUpSprite(Sprite* sprite) { makeUp_.sprite = sprite; }
  Sprite* getEyeShadowSprite() const { return makeUp_.eyeShadowSprite; }
  void setEyeShadowSprite(Sprite* sprite) { makeUp_.eyeShadowSprite = sprite; }
  RenderTexture* getModelRender() const { return makeUp_.modelRender; }
  void setModelRender(RenderTexture* render) { makeUp_.modelRender = render; }
  RenderTexture* getMakeUpRender() const { return makeUp_.render; }
  void setMakeUpRender(RenderTexture* render) { makeUp_.render = render; }
  long getEyeId() const { return makeUp_.eyeId; }
  void setEyeId(long id) { makeUp_.eyeId = id; }
  long getHairId() const { return makeUp_.hairId; }
  void setHairId(long id) { makeUp_.hairId = id; }
  long getEarringId() const { return makeUp_.earringId; }
  void setEarringId(long id) { makeUp_.earringId = id; }
  long getNecklaceId() const { return makeUp_.necklaceId; }
  void setNecklaceId(long id) { makeUp_.necklaceId = id; }
  long getHeadwearId() const { return makeUp_.headwearId; }
  void setHeadwearId(long id) { makeUp_.headwearId = id; }
  // Forgets the pictures and item ids above; the choices below stay.
  void clearMakeUpData() { makeUp_ = {}; }

  // The item chosen in each makeup category.
  std::map<std::string, long> getMakeUpDataMap() const { return makeUpChoices_; }
  void setMakeUpData(const std::string& part, long id) { makeUpChoices_[part] = id; }
  void clearMakeUpDataMap() { makeUpChoices_.clear(); }
  // Shows each choice, "<dir>/<part>/<id>.png", on the bone "<part>_1" if the armature has one.
  void initMakeToDress(Armature* armature, const std::string& dir) const;

  int getPhotoBgId() const { return photoBgId_; }
  void setPhotoBgId(int id) { photoBgId_ = id; }
  Vec2 getMapInnerPos() const { return mapInnerPos_; }
  void setMapInnerPos(Vec2 position) { mapInnerPos_ = position; }
  int getRewardPage() const { return rewardPage_; }
  void setRewardPage(int page) { rewardPage_ = page; }

  void clearAllData() { *this = {}; }

  // Whether the date differs from the one stored at the last call. It stores today's.
  bool isNewDay();

 private:
  struct MakeUp {
    RefPtr<Sprite> sprite, eyeShadowSprite;
    RefPtr<RenderTexture> modelRender, render;
    long eyeId = 0, hairId = 0, earringId = 0, necklaceId = 0, headwearId = 0;
  };

  static inline GameData* m_pGameData = nullptr;

  int modelId_ = 0;
  RefPtr<Armature> gameArmature_;
  MakeUp makeUp_;
  std::map<std::string, long> makeUpChoices_;
  int photoBgId_ = 1;
  Vec2 mapInnerPos_{0, 0};
  int rewardPage_ = 0;
};

}  // namespace game
