#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/BoneCanvas.h"
#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"

// The logics that wipe paint off bone canvases. They report each stroke's beginning and end, not how much is gone.
namespace game {

// Coats its bone with the target picture whenever it gets its data, and wears that away for as long as it is held on
// it.
class Logic_2 : public OperateLogic {
 public:
  void dataRefresh() override;
  void touchDown(Vec2 point) override;
  void touchMove(Vec2 previous, Vec2 current) override;
  void touchEnd(Vec2 point) override;

 private:
  void schdulePaint() { paintStroke(getCanvas(), strokeFrom, strokeTo); }

  Vec2 strokeFrom{0, 0}, strokeTo{0, 0};
  Timers paintTimer_{this};
};

// An eraser for the canvases that other logics put on the bones of its list, which is written "{a,b}".
class Logic_11 : public OperateLogic {
 public:
  void dataRefresh() override;
  void touchDown(Vec2 point) override;
  void touchMove(Vec2 previous, Vec2 current) override;
  void touchEnd(Vec2 point) override;

 protected:
  void useWipingBrush();

 private:
  void addScibbleNodeByName();
  void addScibbleNode(ScribbleArmatureNode* canvas);

  std::vector<std::string> pendingBones;
  std::vector<WeakPtr<ScribbleArmatureNode>> canvases;
};

}  // namespace game
