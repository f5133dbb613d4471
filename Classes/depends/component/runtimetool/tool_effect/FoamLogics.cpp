/*
 * A stroke over a bone's picture leaves bubbles there. When the data arrives, dataRefresh stores
 * the picture's rectangle in the world and a rendered copy of its pixels. Each move tests its
 * previous point against both and, on a visible pixel, calls the virtual createBubbles, which
 * settles size, depth and pace. New bubbles join the results list, and those that leave it fade
 * out and remove themselves.
 */
#include "Classes/depends/component/runtimetool/tool_effect/FoamLogics.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/RenderTexture.h"

namespace game {
namespace {

constexpr float kNewBubbleScale = 0.1f;
constexpr float kPauseAfterBubble = 0.02f;
constexpr float kDissolveSeconds = 0.3f;
// Logic_1_ext adds only while its list is shorter than this, so it stops at 151 and never reaches
// the cap below, where the oldest bubble gives way to the newest.
constexpr size_t kMostBubbles = 151;
// Enough to cover a face many times over. A child who scrubs on and on would otherwise slow the game to a crawl.
constexpr size_t kMostBubblesAtOnce = 200;

void dissolve(Node& bubble, float seconds) {
  bubble.runAction(act::sequence({act::fadeOut(seconds), act::removeSelf()}));
}

}  // namespace

REGISTER_RUNTIME(Logic_3);
REGISTER_RUNTIME(Logic_1_ext);
REGISTER_RUNTIME(Logic_5_ext);

void dissolveBubbles(OperateLogic::Nodes& bubbles, float seconds) {
  // The exchange empties the list before the first fade starts, and its temporary keeps the
  // references until the loop ends.
  for (Node* bubble : std::exchange(bubbles, {})) dissolve(*bubble, seconds);
}

void Logic_3::dataRefresh() {
  OperateLogic::dataRefresh();
  bubbleImage = bean->targetPath;
  if (!armature || !verify(getBone(), "操作逻辑的中的骨骼名称有误")) return;
  const Sprite* picture = pictureOf(*getBone());
  if (!picture) return;
  const Vec2 scale = scaleOf(*getBone());
  imageRect = cornerRect(*picture);
  // cornerRect gives the unscaled size, so a picture of 100 by 50 at scale 2 needs a rectangle of
  // 200 by 100.
  imageRect.size = Size(imageRect.size.extent() * scale);
  readSpritePixels(*picture, scale);
}

void Logic_3::readSpritePixels(const Sprite& picture, Vec2 scale) {
  // Cleared first, so that a picture without a texture does not keep the pixels of the one before.
  pixels = {};
  RenderTexture* sheet = picture.getTexture() ? RenderTexture::create(imageRect.size) : nullptr;
  if (!sheet) return;
  Sprite* copy = Sprite::create(picture.getFrame());
  // With its corner at the sheet's origin and the same scale as imageRect, a point minus the
  // rectangle's origin finds its own pixel.
  copy->setAnchor(kAnchorBottomLeft);
  copy->setScaleXY(scale);
  sheet->capture(copy);
  pixels = sheet->toImage();
}

bool Logic_3::isInRect(Vec2 point) const {
  // The rectangle is tested first, so that only points within the picture are looked up.
  return imageRect.contains(point) && pixels.colorAt(point - imageRect.origin).a > 0;
}

void Logic_3::touchMove(Vec2 previous, Vec2 current) {
  OperateLogic::touchMove(previous, current);
  if (isInRect(previous)) createBubbles(previous);
}

void Logic_3::touchEnd(Vec2 point) {
  OperateLogic::touchEnd(point);
  post(kLogicDone);
}

void Logic_3::clearResults() { dissolveBubbles(results, kDissolveSeconds); }

bool Logic_3::addBubble(Vec2 point, int zOrder, float scale, float seconds) {
  Sprite* bubble = node ? Sprite::create(bubbleImage) : nullptr;
  if (!bubble) return false;
  bubble->setPosition(point);
  bubble->setScale(kNewBubbleScale);
  bubble->runAction(act::scaleTo(seconds, scale));
  node->addChild(bubble, zOrder);
  results.push_back(bubble);
  // The 201st bubble makes the first in the list fade, which brings the list back to 200.
  if (results.size() > kMostBubblesAtOnce) {
    dissolve(*results.front(), kDissolveSeconds);
    results.erase(results.begin());
  }
  return true;
}

void Logic_3::createBubbles(Vec2 point) {
  if (!canCreate || !addBubble(point, 0, 1, 0.3f)) return;
  // Moves are ignored until the timer opens the gate again. A bubble that could not be made
  // returns above and costs no pause.
  canCreate = false;
  gate_.once("gate", kPauseAfterBubble, [this] { canCreateBubbles(); });
}

// A draw of 3 gives a scale of 0.5 + 0.3 = 0.8. Dividing by a float keeps the fraction.
void Logic_5_ext::createBubbles(Vec2 point) { addBubble(point, bubbleZ(), 0.5f + randomBelow(10) / 10.f, 0.1f); }

void Logic_1_ext::createBubbles(Vec2 point) {
  if (results.size() < kMostBubbles) Logic_5_ext::createBubbles(point);
}

}  // namespace game
