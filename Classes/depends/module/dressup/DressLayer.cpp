/*
 * Dresses a model from a grid of items and makes scaled copies of pictures. A chosen item goes
 * from itemClick() through changeClothes() to dressBones(), with the adapter's type as its
 * category. Makeup sprites go bone by bone through changeSkinWithScale(). Without a model neither
 * path changes anything.
 */
#include "Classes/depends/module/dressup/DressLayer.h"

#include "Classes/depends/module/BonePictures.h"
#include "Classes/ui/Capture.h"

namespace game {

Sprite* DressLayer::getScaleSprite(const std::string& imagePath, float scale) {
  Sprite* original = Sprite::create(imagePath);
  const RenderTexture* picture = verify(original) ? captureScaled(*original, scale) : nullptr;
  return picture ? createUprightSprite(*picture) : nullptr;
}

Skin* DressLayer::getScaleSkin(const std::string& imagePath, float scale) {
  const Sprite* scaled = getScaleSprite(imagePath, scale);
  if (!scaled) return nullptr;
  Skin* skin = Skin::create();
  skin->setFrame(scaled->getFrame());
  // A captured picture is upside down, and the frame does not carry the sprite's flip, so the skin
  // needs its own.
  skin->setFlippedY(true);
  return skin;
}

void DressLayer::itemClick(GridView*, long index) {
  if (!adapter) return;
  changeClothes(adapter->getType(), index, true);
  adapter->setChoose(index);
}

void DressLayer::changeClothes(const std::string& category, long index, bool hideMissing) {
  if (!verify(model, "没有初始化dress界面的模特...")) return;
  dressBones(*model, getDressRootPath(), category, index, hideMissing ? HideMissing::All : HideMissing::None);
}

void DressLayer::changeSkinWithScale(const std::string& boneName, Node* node, float scale) {
  if (!model) return logError("dress model 未初始化...");
  // placeOnBone() has worked out the position for this same scale. If the bone or the node is
  // missing, the scale is left alone too.
  if (placeOnBone(model, boneName, node, scale)) node->setScale(scale);
}

void DressLayer::changeMakeUps(const std::map<std::string, RefPtr<Sprite>>& sprites, float scale) {
  for (const auto& [boneName, sprite] : sprites) changeSkinWithScale(boneName, sprite, scale);
}

// The folder is fixed and does not follow getDressRootPath(): "hat" and 3 give
// dress/hat/icon/3.png.
std::string DressLayer::getIconName(const std::string& category, int number) {
  return format("dress/%s/icon/%d.png", category.c_str(), number);
}

}  // namespace game
