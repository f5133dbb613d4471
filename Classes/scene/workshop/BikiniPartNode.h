#pragma once

#include <vector>

#include "Classes/util/Prelude.h"
#include "engine/scene/ClippingNode.h"

namespace game {

// The fabric on the cutting table, placed by its centre: the swimsuit's shape amid four scraps that can be sent away.
class BikiniPartNode : public Node {
 public:
  // The scraps are the upper left, upper right, lower left and lower right quarters, in this order.
  static BikiniPartNode* create(const std::string& stencil, const std::string& cloth,
                                const std::vector<std::string>& scraps) {
    return createObject<BikiniPartNode>(stencil, cloth, scraps);
  }
  bool init(const std::string& stencil, const std::string& cloth, const std::vector<std::string>& scraps);

  // Slides a scrap, counted from 0, away from the centre. It takes its swimsuit-shaped hole with it.
  void movePart(int scrap);

 private:
  void makeClippingNode(const std::string& picture, const std::string& stencil, Vec2 anchor);
  void makeCloth(const std::string& picture, const std::string& stencil) {
    addClipped(picture, stencil, kAnchorCenter);
  }
  ClippingNode* addClipped(const std::string& picture, const std::string& stencil, Vec2 anchor);

  std::vector<RefPtr<ClippingNode>> scraps_;
};

}  // namespace game
