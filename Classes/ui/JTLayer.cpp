#include "Classes/ui/JTLayer.h"

namespace game {
namespace {

constexpr int kBackgroundZ = 0;
constexpr int kContentZ = 50;
constexpr int kUIZ = 100;

}  // namespace

bool JTLayer::init() {
  if (!Layer::init()) return false;
  backFunc_ = nullptr;
  bgLayer_ = addLayer(kBackgroundZ);
  contentLayer_ = addLayer(kContentZ);
  uiLayer_ = addLayer(kUIZ);
  return true;
}

Layer* JTLayer::addLayer(int zOrder) {
  Layer* layer = Layer::create();
  addChild(layer, zOrder);
  return layer;
}

void JTLayer::onEnter() {
  // Before the children enter, so that the layers among them are newer and are asked first.
  KeypadDispatchCenter::getInstance()->addDelegate(this);
  Layer::onEnter();
}

void JTLayer::onExit() {
  Layer::onExit();
  KeypadDispatchCenter::getInstance()->removeDelegate(this);
}

bool JTLayer::onBackKeyDown() {
  const auto backFunc = backFunc_;  // it may replace itself
  return backFunc && backFunc();
}

}  // namespace game
