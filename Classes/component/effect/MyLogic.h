#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/PaintLogics.h"
#include "Classes/depends/component/runtimetool/tool_effect/RectLogics.h"
#include "Classes/depends/component/runtimetool/tool_effect/RinseLogics.h"

// This game's variants of the library's logics.
namespace game {

class MyLogic_1 : public Logic_1_ext {};
class MyLogic_e1 : public Logic_9 {};
class MyLogic_e6 : public Logic_6 {};

// Its foam lies in front of the model.
class MyLogic_5 : public Logic_5_ext {
 protected:
  int bubbleZ() const override { return 10; }
};

class MyLogic_2 : public Logic_2_ext {
 public:
  // Takes the bubbles over: the list is left empty.
  void addNode(Nodes& bubbles) { Logic_2_ext::addNode(std::exchange(bubbles, {})); }
};

class MyLogic_e4 : public Logic_4 {
 public:
  MyLogic_e4() : Logic_4(0.1f) {}
};

// Reports every move over a bone of its list, which is written "{a,b}". It changes nothing, and has no particle.
class MyLogic_3 : public OperateLogic_rect {
 public:
  void dataRefresh() override;
  void touchMove(Vec2 previous, Vec2 current) override;
};

class MyLogic_4 : public Logic_10 {
 public:
  using Logic_10::updateIndex;
  // Unlike the form that takes a long, this also changes a stroke that is under way.
  virtual void updateIndex(int item);
};

// Its items lie in numbered sub-folders of the category.
class MyLogic_4_ex : public Logic_10 {
 public:
  using Logic_10::updateIndex;
  virtual void updateIndex(int subFolder, int item);
};

// Lays dab over dab with its own brush, so that a translucent item builds up until it is opaque.
class MyLogic_4_s : public MyLogic_4 {
 protected:
  void chooseBrush(ScribbleArmatureNode& canvas) override;
  virtual Scribble::BrushType brushType() const { return Scribble::BrushType::Cover; }
};

// The same, but only until the paint is as translucent as the item's picture.
class MyLogic_4_s_alpha : public MyLogic_4_s {
 protected:
  Scribble::BrushType brushType() const override { return Scribble::BrushType::Deepen; }
};

// Leaves its wiping brush on the canvases.
class MyLogic_11 : public Logic_11 {
 public:
  void touchEnd(Vec2 point) override;
};

class Logic_8_s : public Logic_8 {
 public:
  Logic_8_s() : Logic_8(22) {}
};

// Acts only while the tool's use sprite is visible.
class Logic_6_visiable : public Logic_6 {
 public:
  void touchMove(Vec2 previous, Vec2 current) override;
};

}  // namespace game
