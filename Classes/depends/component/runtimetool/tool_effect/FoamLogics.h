#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"
#include "engine/render/Image.h"

// The logics that leave bubbles of their target picture wherever they pass over the visible pixels of a bone's picture.
// They take that picture, and its place in the world, when they get their data.
namespace game {

// Lets the bubbles fade and leave, and empties the list.
void dissolveBubbles(OperateLogic::Nodes& bubbles, float seconds);

// Bubbles of one size, with a short pause after each.
class Logic_3 : public OperateLogic {
 public:
  void dataRefresh() override;
  void touchMove(Vec2 previous, Vec2 current) override;
  void touchEnd(Vec2 point) override;
  void clearResults() override;

 protected:
  virtual void createBubbles(Vec2 point);
  virtual Sprite* pictureOf(const Bone& bone) const { return bone.getDisplay<Skin>(); }
  virtual Vec2 scaleOf(const Bone& /*bone*/) const { return {1, 1}; }
  // A bubble that grows to this scale; false when its picture cannot be loaded.
  bool addBubble(Vec2 point, int zOrder, float scale, float seconds);

 private:
  void readSpritePixels(const Sprite& picture, Vec2 scale);
  bool isInRect(Vec2 point) const;
  void canCreateBubbles() { canCreate = true; }

  bool canCreate = true;
  Rect imageRect;
  std::string bubbleImage;
  Image pixels;
  Timers gate_{this};
};

// A bubble of a random size at every move, behind what else its node holds.
class Logic_5_ext : public Logic_3 {
 protected:
  void createBubbles(Vec2 point) override;
  Sprite* pictureOf(const Bone& bone) const override { return bone.getDisplay<Sprite>(); }
  virtual int bubbleZ() const { return -1; }
};

// The same for a scaled bone, and only up to a limit.
class Logic_1_ext : public Logic_5_ext {
 protected:
  void createBubbles(Vec2 point) override;
  Vec2 scaleOf(const Bone& bone) const override { return bone.getSetup().scale; }
};

}  // namespace game
