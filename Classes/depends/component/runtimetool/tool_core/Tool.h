#pragma once

#include <optional>
#include <string>

#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"
#include "engine/scene/Sprite.h"

namespace game {

// One instrument of a tray, with a picture for resting, one for being pressed and one that follows the finger.
// It is passive: the ToolManager hit-tests and drives it, and effects animate its pictures.
class Tool : public Node {
 public:
  static constexpr int kNormalZ = 10, kSelectZ = 20, kUseZ = 30;

  // Only the normal picture is required.
  static Tool* create(const std::string& normalImage, const std::string& selectImage, const std::string& useImage);
  bool initTool(const std::string& normalImage, const std::string& selectImage, const std::string& useImage);

  Sprite* getNormalSprite() const { return normalSprite; }
  Sprite* getSelectSprite() const { return selectSprite; }
  Sprite* getUseSprite() const { return useSprite; }
  void updateUseImg(const std::string& path) { useSprite->setPicture(path); }
  void onPressStateChangedToPressed() { showPressed(true); }
  void onPressStateChangedToNormal() { showPressed(false); }
  // With `record` the child also counts in the hit test.
  void addSlefChild(Node* node, bool record);

  // Remembers where the three sprites are now, for effects to bring them back to.
  void saveOriginPos();
  const Vec2& getOriginDefault() const { return originDefault; }
  const Vec2& getOriginSelect() const { return originSelect; }
  const Vec2& getOriginUse() const { return originUse; }
  void stopToolAction();
  // A locked tool takes no touch and runs no effect.
  bool isActionLock() const { return actionLock; }
  void setActionLock(bool locked) { actionLock = locked; }

  // Fractions of the use picture: where the finger holds it, where it acts on the model, where its particle shows.
  void setDragPoint(Vec2 point) { useSprite->setAnchor(point); }
  void setResponsePoint(Vec2 point) { responsePoint = point; }
  void setActionPoint(Vec2 point) { actionPoint = point; }
  Vec2 getReponsePos() const { return onUseSprite(responsePoint); }
  Vec2 getActionPos() const { return onUseSprite(actionPoint); }

  std::string getToolTag() const { return toolTag; }
  void setToolTag(const std::string& tag) { toolTag = tag.empty() ? "tag" : tag; }

  // Indexes into the ToolManager's lists of class names.
  int getDefaultState() const { return defaultState; }
  int getBeforeState() const { return beforeState; }
  int getUsingState() const { return usingState; }
  int getAfterState() const { return afterState; }
  int getClickState() const { return clickState; }
  int getLogicCode() const { return logicCode; }
  void setDefaultState(int index) { defaultState = index; }
  void setBeforeState(int index) { beforeState = index; }
  void setUsingState(int index) { usingState = index; }
  void setAfterState(int index) { afterState = index; }
  void setClickState(int index) { clickState = index; }
  void setLogicCode(int index) { logicCode = index; }

  const ToolBean& getToolBean() const { return toolBean; }
  void setLogicData(const ToolBean& bean);
  // The logic, if there is one and it is a T.
  template <class T = OperateLogic>
  T* getLogic() const {
    return dynamic_cast<T*>(logic.get());
  }
  // Takes a new logic of that code, and keeps the old one when there is no such class.
  void refreshLogic(int code);
  void executeLogicDown();
  void executeLogicMove(const Touch& touch);
  void executeLogicUp();
  void executeLogicClick();

  const std::optional<Touch>& getCurrentTouch() const { return currentTouch; }
  void setCurrentTouch(const std::optional<Touch>& touch) { currentTouch = touch; }
  bool toolTouchBegin(const Touch& touch);
  void toolTouchMove(const Touch& touch);
  void toolTouchEnd(const Touch& touch) { currentTouch = touch; }
  // These do nothing without a current touch.
  void moveUseToTouchPos(bool animated);
  void glideUseToTouch(float seconds);

  bool isTouchTool(const Touch& touch) const;
  // The first recorded child under the point whose z order lies strictly between the two.
  Node* isTouchSelfChildren(Vec2 point, int aboveZ, int belowZ) const;
  static bool isInNode(const Node* node, Vec2 point);

 private:
  Sprite* addSprite(const std::string& image, int zOrder);
  void showPressed(bool pressed);
  void holdAt(Vec2 world) { useSprite->setPosition(convertToNodeSpace(world)); }
  Vec2 onUseSprite(Vec2 fraction) const;

  RefPtr<Sprite> normalSprite, selectSprite, useSprite;
  Vec2 originDefault{0, 0}, originSelect{0, 0}, originUse{0, 0};
  std::vector<RefPtr<Node>> selfChildren;
  std::optional<Touch> currentTouch;
  bool actionLock = false;
  Vec2 responsePoint = kAnchorCenter, actionPoint{0, 0};
  std::string toolTag;
  int defaultState = 0, beforeState = 0, usingState = 0, afterState = 0, clickState = 0, logicCode = 0;
  RefPtr<OperateLogic> logic;
  ToolBean toolBean;
};

}  // namespace game
