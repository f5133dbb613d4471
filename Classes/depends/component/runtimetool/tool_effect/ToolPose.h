#pragma once

#include "Classes/depends/component/runtimetool/tool_core/Tool.h"
#include "Classes/depends/component/runtimetool/tool_effect/Effect.h"
#include "engine/action/Actions.h"

namespace game {

// A tool's three sprites, to be named singly or as `Normal | Use`.
enum ToolSprites { NoSprite = 0, Normal = 1, Select = 2, Use = 4, AllSprites = 7 };

constexpr ToolSprites operator|(ToolSprites a, ToolSprites b) { return static_cast<ToolSprites>(+a | +b); }

// The words that effects are written in:
//
//     ToolPose(tool).stop().hide(Normal | Select).show(Use).turn(-45, 0.3f);
class ToolPose {
 public:
  static constexpr float kHopHeight = 30;

  explicit ToolPose(Tool* tool) : tool_(tool) {}

  Sprite* sprite(ToolSprites one) const;
  // Where the sprite was at the last save().
  Vec2 origin(ToolSprites one) const;
  bool isActive() const;
  // Makes the tool the active one and answers true. One that is active already stops being so, unless `fromActive`.
  bool toggleActive(bool fromActive) const;

  ToolPose stop() const;
  ToolPose save() const;
  ToolPose lock() const;
  ToolPose show(ToolSprites sprites) const;
  ToolPose hide(ToolSprites sprites) const;
  ToolPose showOnly(ToolSprites sprites) const { return hide(AllSprites).show(sprites); }
  ToolPose opacity(ToolSprites sprites, uint8_t value) const;
  ToolPose opaque(ToolSprites sprites) const { return opacity(sprites, 255); }
  ToolPose place(ToolSprites sprites, Vec2 position) const;
  // Lays a point of the sprite, given as a fraction of its size, on the same point of the tool.
  ToolPose align(ToolSprites sprites, Vec2 point) const;
  // Gives the select sprite the use sprite's anchor and position, so that it lies under it like a shadow.
  ToolPose shadowUse() const;

  // These take the use sprite to the finger, if there is one.
  ToolPose follow() const;
  ToolPose followIn(float seconds) const;
  ToolPose snapToFinger() const;
  ToolPose turn(float degrees, float seconds) const;

  // The steps run one after the other.
  ToolPose run(ToolSprites sprites, std::vector<Action> steps) const;
  ToolPose fadeOut(ToolSprites sprites, float seconds) const { return run(sprites, {act::fadeOut(seconds)}); }
  // The select sprite rises from its origin, and then sways for ever.
  ToolPose liftAndWiggle() const;
  // The normal sprite fades out and in for ever.
  ToolPose pulse() const;

  // Steps for run().
  Action goHome(ToolSprites one, float seconds) const { return act::moveTo(seconds, origin(one)); }
  // Two jumps to the origin of `goal`; downwards with a negative height.
  Action hop(ToolSprites goal, float height = kHopHeight) const;
  Action showing(ToolSprites shown, ToolSprites hidden = NoSprite) const;
  Action becomingOpaque(ToolSprites sprites) const;
  Action unlock() const;
  // Sways to either side and back, for ever.
  static Action wiggle(float degrees, float secondsToSide);

 private:
  template <class Change>
  ToolPose each(ToolSprites sprites, Change change) const {
    for (const ToolSprites one : {Normal, Select, Use})
      if (sprites & one) change(*sprite(one));
    return *this;
  }

  Tool* tool_;
};

}  // namespace game
