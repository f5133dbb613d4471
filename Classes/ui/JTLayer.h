#pragma once

#include <functional>

#include "Classes/ui/KeypadDispatchCenter.h"
#include "engine/scene/Layer.h"

namespace game {

// The base of every screen: background, content and UI layers, and a place in the back-key chain while on stage.
class JTLayer : public Layer, public KeypadDelegate {
 public:
  static JTLayer* create() { return createObject<JTLayer>(); }
  bool init() override;
  void onEnter() override;
  void onExit() override;

  void addToBgLayer(Node* node, int zOrder = 0, int tag = 0) { bgLayer_->addChild(node, zOrder, tag); }
  void addToContentLayer(Node* node, int zOrder = 0, int tag = 0) { contentLayer_->addChild(node, zOrder, tag); }
  void addToUILayer(Node* node, int zOrder = 0, int tag = 0) { uiLayer_->addChild(node, zOrder, tag); }
  Layer* getBgLayer() const { return bgLayer_; }
  Layer* getContentLayer() const { return contentLayer_; }
  Layer* getUILayer() const { return uiLayer_; }

  // Answers what the back function answers; false without one.
  bool onBackKeyDown() override;
  virtual void setBackFunc(std::function<bool()> backFunc) { backFunc_ = std::move(backFunc); }

  static bool isNodeVisiable(const Node* node) { return node->isShown(); }

 private:
  Layer* addLayer(int zOrder);

  RefPtr<Layer> bgLayer_, contentLayer_, uiLayer_;
  std::function<bool()> backFunc_;
};

}  // namespace game
