#pragma once

#include <map>

#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"

// The logics that tell the scene where a tool is, rather than paint.
namespace game {

// Knows the rectangles of all bones whose names contain the row's, as they lay when it got its data.
class OperateLogic_rect : public OperateLogic {
 public:
  static constexpr const char* kNoRect = "no_rect";

  void dataRefresh() override;
  // The first bone, by name, whose rectangle holds the point; else kNoRect.
  std::string isInRect(Vec2 point) const;

 protected:
  // A bone that has a rectangle already keeps it.
  void addRect(const Bone& bone);
  Bone* boneAt(Vec2 point) const;
  // Gives the bone's picture this opacity and reports the bone.
  void finishBone(const Bone& bone, uint8_t opacity) const;

  std::map<std::string, Rect> rects;
};

// Shows each bone that it passes, and reports it once.
class Logic_5 : public OperateLogic_rect {
 public:
  void touchMove(Vec2 previous, Vec2 current) override;
};

// Hides the bone that it is on, and reports it at every move.
class Logic_6 : public OperateLogic_rect {
 public:
  void touchMove(Vec2 previous, Vec2 current) override;
};

// Rubbing fades a bone's picture step by step, each with a report and a burst of the tool's particle.
class Logic_8 : public OperateLogic_rect {
 public:
  explicit Logic_8(int movesPerStep = 42) : movesPerStep_(movesPerStep) {}
  void touchMove(Vec2 previous, Vec2 current) override;

 private:
  void burst(Vec2 point) const;

  int movesPerStep_;
  int moveCount = 0;
};

// Only reports each step of the touch.
class Logic_7 : public OperateLogic {
 public:
  void touchDown(Vec2 point) override;
  void touchMove(Vec2 previous, Vec2 current) override;
  void touchEnd(Vec2 point) override;
  void touchClick(Vec2 point) override;
};

}  // namespace game
