#pragma once

#include <deque>
#include <functional>

#include "Classes/util/Prelude.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"

namespace game {

// The sewing lane: fabric with a wiggly lane of dots on it scrolls up under a fixed needle, and a sideways drag turns
// it about its centre. It counts frames, not seconds, and tests one row of the lane against the needle in every 13.
class RotateLayer : public ColorLayer {
 public:
  // The two NEAR reports come after an IN_LANE.
  enum class ModelType { NEAR_LEFT_LINE, NEAR_RIGHT_LINE, LEFT_OF_LANE, RIGHT_OF_LANE, IN_LANE };
  static constexpr float kLaneWidth = 70;
  static constexpr Vec2 kNoNeedle{0, 0};

  static RotateLayer* create(const std::vector<std::string>& stripPictures, Size size, Color colour) {
    return createObject<RotateLayer>(stripPictures, size, colour);
  }
  bool init(const std::vector<std::string>& stripPictures, Size size, Color colour);

  // Degrees for each move of the finger, however long the move is.
  virtual float getMoveRotation() const { return moveRotation_; }
  virtual void setMoveRotation(float degrees) { moveRotation_ = degrees; }
  // Kept for the owner; the layer itself turns without limit.
  virtual float getMaxRotation() const { return maxRotation_; }
  virtual void setMaxRotation(float degrees) { maxRotation_ = degrees; }
  // Points per frame.
  virtual float getMoveSpeed() const { return moveSpeed_; }
  virtual void setMoveSpeed(float speed) { moveSpeed_ = speed; }
  // The needle, in the world.
  virtual Vec2 getTargetPos() const { return targetPos_; }
  virtual void setTargetPos(Vec2 world) { targetPos_ = world; }

  // Draws the lane, unless there is one.
  void addDrawNodeWithBorderDot(Color colour, float radius, int rows);
  void clearDrawNode() { removeChild(std::exchange(lane_, nullptr)); }
  // How stitches look.
  void setCenterDotConfig(Color colour, float radius);
  // How far right of the left line the needle is, in the row that is tested next. Empty without a needle or a row.
  std::optional<float> needleInNextRow() const;

  void startUpdate() { scheduleUpdate(); }
  void stopUpdate() { unscheduleUpdate(); }
  void update(float seconds) override;

  std::function<void(RotateLayer*, ModelType)> stitchCall;

 private:
  void addChildByNames(const std::vector<std::string>& stripPictures);
  void addBorderDot(Color colour, float radius, int rows);
  void addCenterDot();
  void steer(const Touch& touch);
  void report(ModelType type);

  float moveRotation_ = 0.5f, maxRotation_ = 36000, moveSpeed_ = 1;
  Vec2 targetPos_ = kNoNeedle;
  std::vector<RefPtr<Node>> strips_;
  // The random walk of the lane: how far down and to the left the last row lay, and which way it is heading.
  float rowOffset_ = 0, laneOffset_ = 0;
  bool walkIncreases_ = true;
  RefPtr<DrawNode> lane_;
  int frames_ = 0;
  std::deque<Vec2> rowsToTest_;  // the left dot of each
  Color stitchColour_ = kTransparent;
  float stitchRadius_ = 0;
};

}  // namespace game
