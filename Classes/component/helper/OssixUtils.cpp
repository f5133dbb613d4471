/*
 * Changes what a skeleton's slots show, either by rewriting the region of the current attachment
 * or by putting in an attachment from another skin, and tests points against a slot's corners. A
 * picture path is first loaded into a texture; both texture variants then share one swap and
 * differ in the vertical flip they set afterwards. The rewrite stays with the attachment, not with
 * the slot. Swapped-in textures gather in one list for all skeletons, which grows until it is
 * cleared.
 */
#include "Classes/component/helper/OssixUtils.h"

#include <algorithm>

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace game {
namespace {

struct KeptTextures : std::vector<RefPtr<Texture>> {};

// Compares by pointer, so a texture shown in several slots is held once.
void keep(Texture* texture) {
  auto& kept = lasting<KeptTextures>();
  if (std::ranges::find(kept, texture, &RefPtr<Texture>::get) == kept.end()) kept.emplace_back(texture);
}

// The slot, if it now shows the texture.
Slot* swapPicture(Skeleton& skeleton, const std::string& slotName, Texture* texture) {
  if (!texture) return nullptr;
  keep(texture);
  Slot* slot = skeleton.findSlot(slotName);
  // Without an attachment there is no region to rewrite. A missing slot logs the same message.
  if (!slot || !slot->getAttachment()) {
    logInfo("==== attachment is nullptr ====");
    return nullptr;
  }
  OssixUtils::setAtlasRegion(slot->getAttachment()->region, OssixUtils::copyAtlasPage(texture));
  return slot;
}

}  // namespace

void OssixUtils::changeDisplay(Skeleton* skeleton, const std::string& slotName, const std::string& imagePath) {
  changeDisplay(skeleton, slotName, textures().load(imagePath));
}

void OssixUtils::changeDisplay(Skeleton* skeleton, const std::string& slotName, Texture* texture) {
  // The flip is set on both paths, because the slot may still carry the opposite one from an
  // earlier swap.
  if (Slot* slot = swapPicture(*skeleton, slotName, texture)) slot->setFlippedY(false);
}

void OssixUtils::changeDisplayByRendertextrure(Skeleton* skeleton, const std::string& slotName, Texture* texture) {
  if (Slot* slot = swapPicture(*skeleton, slotName, texture)) slot->setFlippedY(true);
}

void OssixUtils::clearDisplayTexs() { lasting<KeptTextures>().clear(); }

std::shared_ptr<AtlasPage> OssixUtils::copyAtlasPage(Texture* texture) {
  return std::make_shared<AtlasPage>(AtlasPage{"SelfAtlasPage", texture});
}

void OssixUtils::setAtlasRegion(AtlasRegion& region, std::shared_ptr<AtlasPage> page) {
  // The size has to be read before the page is moved away; afterwards `page` is null. A 256 by 128
  // texture gives the region (0, 0, 256, 128).
  region.rect = {{0, 0}, page->texture->size()};
  region.page = std::move(page);
}

void OssixUtils::changeSkin(Skeleton* skeleton, const std::string& skinName, const std::string& slotName) {
  SkeletonSkin* skin = skeleton->findSkin(skinName);
  if (!skin) return logInfo("not found skin named : %s!", skinName.c_str());
  Slot* slot = skeleton->findSlot(slotName);
  if (!slot) return logInfo("not found slot named : %s!", slotName.c_str());
  // The slot's name serves as the attachment's name too, so an attachment under a different name
  // is not found and the slot stays as it was.
  Attachment* attachment = skin->find(slotName, slotName);
  if (!attachment) return logInfo("not found attachment in skin named : %s!", skinName.c_str());
  slot->setAttachment(attachment);
}

bool OssixUtils::isPointInSlot(const Slot* slot, Vec2 point) {
  if (!slot) return false;
  const auto [topLeft, bottomLeft, topRight, bottomRight] = slot->getCorners();
  const Vec2 low = glm::min(glm::min(topLeft, bottomLeft), glm::min(topRight, bottomRight));
  const Vec2 high = glm::max(glm::max(topLeft, bottomLeft), glm::max(topRight, bottomRight));
  if (point.x <= low.x || point.x >= high.x || point.y <= low.y || point.y >= high.y) return false;

  // The edges go round the outline, which is not the order in which getCorners() lists the
  // corners. An odd number of crossings means inside: in a square from (0, 0) to (10, 10), the
  // point (4, 5) meets just the right edge.
  int crossings = 0;
  isCross(topLeft, topRight, point, crossings);
  isCross(topRight, bottomRight, point, crossings);
  isCross(bottomRight, bottomLeft, point, crossings);
  isCross(bottomLeft, topLeft, point, crossings);
  return crossings % 2 == 1;
}

void OssixUtils::isCross(Vec2 a, Vec2 b, Vec2 point, int& count) {
  // A level edge always returns here, which keeps the division below from having a zero divisor. A
  // corner between a lower and an upper edge counts once, for the lower one.
  if (point.y <= std::min(a.y, b.y) || point.y > std::max(a.y, b.y)) return;
  if (point.x <= a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) ++count;
}

}  // namespace game
