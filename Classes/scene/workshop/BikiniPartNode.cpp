/*
 * Builds the fabric from clipped pictures that share one outline: a scrap shows only outside the
 * stencil, the cloth only inside it. Together they cover the table until movePart slides a scrap
 * off.
 */
#include "Classes/scene/workshop/BikiniPartNode.h"

#include "Classes/scene/common/Props.h"

namespace game {
namespace {

// Which way each quarter lies from the centre.
constexpr Vec2 kQuarters[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
constexpr float kSlideDistance = 150;
constexpr float kSlideSeconds = 1;

// The upper left quarter {-1, 1} gives {1, 0}: its lower right corner is pinned to the centre, and
// the picture spreads up and left.
Vec2 cornerAtCenter(Vec2 quarter) { return kAnchorCenter - quarter * 0.5f; }

}  // namespace

bool BikiniPartNode::init(const std::string& stencil, const std::string& cloth,
                          const std::vector<std::string>& scraps) {
  setAnchor(kAnchorCenter);
  for (size_t index = 0; index < std::min(scraps.size(), std::size(kQuarters)); ++index) {
    makeClippingNode(scraps[index], stencil, cornerAtCenter(kQuarters[index]));
  }
  makeCloth(cloth, stencil);
  return true;
}

void BikiniPartNode::makeClippingNode(const std::string& picture, const std::string& stencil, Vec2 anchor) {
  scraps_.push_back(addClipped(picture, stencil, anchor));
  scraps_.back()->setInverted(true);
}

ClippingNode* BikiniPartNode::addClipped(const std::string& picture, const std::string& stencil, Vec2 anchor) {
  ClippingNode* clipped = ClippingNode::create(Sprite::create(stencil));
  addPicture(clipped, picture)->setAnchor(anchor);
  addChild(clipped);
  return clipped;
}

// at() throws for a number that has no scrap. Scrap 0 travels by {-150, 150}.
void BikiniPartNode::movePart(int scrap) {
  scraps_.at(scrap)->runAction(act::moveBy(kSlideSeconds, kQuarters[scrap] * kSlideDistance));
}

}  // namespace game
