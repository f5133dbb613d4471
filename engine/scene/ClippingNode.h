#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where the stencil has an alpha above the threshold or, when inverted, only elsewhere.
// The stencil lies in this node's space and is never shown itself. Without one, nothing is clipped.
class ClippingNode : public Node {
 public:
  static ClippingNode* create(Node* stencil = nullptr);

  Node* getStencil() const { return stencil_; }
  void setStencil(Node* stencil);
  void setInverted(bool isInverted) { inverted_ = isInverted; }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

  void onEnter() override;
  void onExit() override;
  void cleanup() override;

 protected:
  void drawContent(Renderer& renderer, const Transform& toTarget) override;

 private:
  RefPtr<Node> stencil_;
  bool inverted_ = false;
  float alphaThreshold_ = 0;
};

}  // namespace engine
