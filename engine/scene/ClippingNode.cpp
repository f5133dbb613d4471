/*
 * Lets a node clip its children by the alpha of a stencil. The stencil stays outside the child
 * list, so stage calls and clean-up are passed to it by hand, and drawing wraps the ordinary child
 * pass in a renderer mask.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
  auto* node = createObject<ClippingNode>();
  node->setStencil(stencil);
  return node;
}

void ClippingNode::setStencil(Node* stencil) {
  if (stencil_) stencil_->exit();
  stencil_ = stencil;
  if (stencil_ && isOnStage()) stencil_->enter();
}

void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_) stencil_->enter();
}

void ClippingNode::onExit() {
  Node::onExit();
  if (stencil_) stencil_->exit();
}

void ClippingNode::cleanup() {
  Node::cleanup();
  if (stencil_) stencil_->cleanup();
}

void ClippingNode::drawContent(Renderer& renderer, const Transform& toTarget) {
  const auto content = [&] { Node::drawContent(renderer, toTarget); };
  if (!stencil_) return content();
  // The stencil is drawn with this node's transform, as a child would be, so it moves together
  // with what it clips.
  renderer.withMask([&] { stencil_->visit(renderer, toTarget); }, alphaThreshold_, inverted_, content);
}

}  // namespace engine
