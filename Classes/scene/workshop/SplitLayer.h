#pragma once

#include <span>

#include "Classes/scene/workshop/BikiniPartNode.h"
#include "Classes/ui/MoveIconSprite.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"

namespace game {

// The cutting step: a finger runs from dot to dot around the style's outline, and the scraps come away one by one.
// The dots' places in the world are taken when it is made, so it belongs at the scene's origin, unscaled.
class SplitLayer : public Layer {
 public:
  // One station of the scissors' way.
  struct Snip {
    int dot;
    std::optional<int> freedScrap = {};
  };

  // Both count from 1. Null for a style that does not exist.
  static SplitLayer* create(int style, int colour) { return createObject<SplitLayer>(style, colour); }
  bool init(int style, int colour);

  void setDoneCall(std::function<void()> callback) { doneCall_ = std::move(callback); }

 private:
  void addBikiniPart(int style, int colour);
  void addShap(int style);
  void addDots(int style);

  void followWithParticle(MoveIconSprite::TouchEventType type);
  void rectEventCall(int id, MoveIconSprite::RectEventType type);
  void moveBikiniPart();
  // These start and end a dot's pulsing.
  void anctionTip(int index);
  void stopAction(int index);
  void finish();

  RefPtr<BikiniPartNode> bikiniPart_;
  RefPtr<Sprite> outline_;
  std::vector<RefPtr<Sprite>> dots_;
  RefPtr<MoveIconSprite> cursor_;
  std::span<const Snip> snipsLeft_;
  std::function<void()> doneCall_;
  RefPtr<ParticleSystem> cutParticle_;
};

}  // namespace game
