#pragma once

#include <map>

#include "Classes/depends/module/ItemGridOwner.h"
#include "Classes/depends/module/ModelLayer.h"

namespace game {

// The base of the dress-up screen: a grid of clothes, and a model whose bones wear them.
class DressLayer : public ModelLayer, public ItemGridOwner {
 public:
  // A copy of the picture, drawn at this scale. Null when the picture cannot be loaded.
  static Sprite* getScaleSprite(const std::string& imagePath, float scale);
  static Skin* getScaleSkin(const std::string& imagePath, float scale);

 protected:
  virtual void itemClick(GridView* sender, long index);
  // With `hideMissing` a bone for which the item has no picture shows nothing; without, it keeps what it shows.
  virtual void changeClothes(const std::string& category, long index, bool hideMissing);

  // Shows the node on the bone, at this scale.
  void changeSkinWithScale(const std::string& boneName, Node* node, float scale);
  // The same for each bone name and sprite of the map.
  virtual void changeMakeUps(const std::map<std::string, RefPtr<Sprite>>& sprites, float scale);

  virtual std::string getDressRootPath() { return "content/dress"; }
  std::string getIconPath(const std::string& category) override { return iconFolder(getDressRootPath(), category); }
  virtual std::string getIconName(const std::string& category, int number);

  // The category that the screen is handling.
  std::string currentType;

 private:
  void initModule() final { initGridAndAdapter(); }
};

}  // namespace game
