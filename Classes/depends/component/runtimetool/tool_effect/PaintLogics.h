#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/BoneCanvas.h"
#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"

// The logics that paint on a bone's canvas. The canvas is the bone's, and is shared by all tools that name that bone.
namespace game {

// Paints the row's target picture, on a canvas that it installs at its first touch if the bone has none.
class Logic_1 : public OperateLogic {
 public:
  void dataRefresh() override;
  void touchDown(Vec2 point) override;
  void touchMove(Vec2 previous, Vec2 current) override;
  void clearResults() override;

 private:
  WeakPtr<ScribbleArmatureNode> canvas;
};

// Every stroke fades away when the finger is lifted.
class Logic_9 : public Logic_1 {
 public:
  void touchEnd(Vec2 point) override;
};

// A logic whose item the player chooses in the grid. Items count from 1.
class Logic_MakeUp : public OperateLogic {
 public:
  virtual void updateIndex(long item) { index = item; }

 protected:
  long index = 1;
};

// Paints the chosen item of the category that the row names as its target.
class Logic_10 : public Logic_MakeUp {
 public:
  void dataRefresh() override;
  void touchDown(Vec2 point) override;
  void touchMove(Vec2 previous, Vec2 current) override;
  void clearResults() override;
  // Takes effect at the next touch down.
  void updateIndex(long item) override;

 protected:
  virtual void canvasInstalled(ScribbleArmatureNode& /*canvas*/) {}
  virtual void chooseBrush(ScribbleArmatureNode& canvas);
  void useTargetImage() const;

  std::string targetImage;
};

// A canvas that it installs starts with the first item on it.
class Logic_12 : public Logic_10 {
 protected:
  void canvasInstalled(ScribbleArmatureNode& canvas) override { coatCanvas(canvas, targetImage, bean->brushPath); }
};

}  // namespace game
