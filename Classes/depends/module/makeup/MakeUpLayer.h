#pragma once

#include <map>

#include "Classes/depends/module/ItemGridOwner.h"
#include "Classes/depends/module/makeup/ToolLayer.h"

namespace game {

// The base of the makeup screen. A tool whose row names a category opens the grid with that category's items, and a
// chosen item becomes the tool's paint or goes straight onto the model.
class MakeUpLayer : public ToolLayer, public ItemGridOwner {
 public:
  void onEnter() override;

 protected:
  // Lists the bones of the makeup picture, in drawing order.
  virtual void initSaveBoneNames(std::vector<std::string>& names) = 0;
  // A hook for the layout's buttons.
  virtual void clickCallback(Widget* /*sender*/, Widget::TouchEventType /*type*/) {}

  // Opens the tool's category, or closes the grid for a tool that has none.
  void toolBegin(Tool* tool) override;
  // The same, but a second tap closes the grid.
  virtual void toolClick(Tool* tool);
  void pageChange(long page) override;
  virtual void itemClick(GridView* sender, long index);
  virtual void changeClothes(const std::string& category, long index);

  virtual std::string getMakeUpRootPath() { return "content/makeup"; }
  std::string getIconPath(const std::string& category) override { return iconFolder(getMakeUpRootPath(), category); }

  virtual void setMakeUpSizeAndScale(Size size, float /*scale*/) { makeUpSize = size; }
  // One picture of these bones, with the model's origin at (width / 2 + dx, dy). Null while it has no size.
  Sprite* renderBones(const std::vector<std::string>& boneNames, float dx, float dy);
  virtual Sprite* saveMakeUpSprite(float dx, float dy) { return renderBones(saveBoneNames, dx, dy); }
  // A sprite that shares the bone's canvas; an empty one when the bone has none.
  virtual Sprite* getMakeUpSprite(const std::string& boneName);
  // Replaces the map's content with such a sprite for each saved bone.
  virtual void saveMakeUpInMap(std::map<std::string, RefPtr<Sprite>>& sprites, bool mipmap);

  Size makeUpSize;
  std::vector<std::string> saveBoneNames;
  // The tool whose category the grid shows.
  WeakPtr<Tool> currentGridTool;

 private:
  void initModule() final;
  void openGridOf(Tool* tool);
};

}  // namespace game
