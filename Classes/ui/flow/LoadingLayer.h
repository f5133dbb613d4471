#pragma once

#include "Classes/ui/flow/LoadingLayerBase.h"

namespace game {

// The loading screen: one of six pictures under rising sparkles.
class LoadingLayer : public LoadingLayerBase {
 public:
  static LoadingLayer* createWithName(int picture);
  bool initWithName(int picture);
  void onEnter() override;
};

}  // namespace game
