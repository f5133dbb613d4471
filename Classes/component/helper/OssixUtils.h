#pragma once

#include <memory>
#include <string>

#include "Classes/util/Prelude.h"
#include "engine/rig/Skeleton.h"
#include "engine/scene/Sprite.h"

namespace game {

// Exchanges what the slots of a skeleton show, and hit-tests them.
class OssixUtils {
 public:
  // Stretches the whole picture over the slot's attachment. The texture is kept until clearDisplayTexs().
  static void changeDisplay(Skeleton* skeleton, const std::string& slotName, const std::string& imagePath);
  static void changeDisplay(Skeleton* skeleton, const std::string& slotName, Texture* texture);
  // The same for a texture that was drawn into, whose rows run bottom-up.
  static void changeDisplayByRendertextrure(Skeleton* skeleton, const std::string& slotName, Texture* texture);
  static void clearDisplayTexs();

  // A page of the helper's own making, which holds only this texture.
  static std::shared_ptr<AtlasPage> copyAtlasPage(Texture* texture);
  // Makes the region all of the page. Its former page ends unless other regions lie on it.
  static void setAtlasRegion(AtlasRegion& region, std::shared_ptr<AtlasPage> page);

  // Shows in one slot the attachment that another skin has under the slot's name.
  static void changeSkin(Skeleton* skeleton, const std::string& skinName, const std::string& slotName);

  // `point` is in skeleton space.
  static bool isPointInSlot(const Slot* slot, Vec2 point);
  // Counts the edge from a to b if a ray from the point to the right crosses it. The edge's lower end is not on it.
  static void isCross(Vec2 a, Vec2 b, Vec2 point, int& count);

  // A skeleton draws attachments only, never nodes, so these do nothing.
  static void addDisplayToBone(Skeleton*, const std::string& /*boneName*/, Sprite*) {}
  static void addDisplayToSlot(Skeleton*, const std::string& /*slotName*/, Sprite*) {}
  static void addRTDisplayToSlot(Skeleton*, const std::string& /*slotName*/, Sprite*) {}
};

}  // namespace game
