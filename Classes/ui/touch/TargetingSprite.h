#pragma once

#include <optional>
#include <vector>

#include "Classes/ui/touch/Draggable.h"
#include "Classes/ui/touch/Touching.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Bone;
}

namespace game {

// A sprite that is dragged onto targets. It reports where one point of itself, the judge point, lies among a list of
// world rectangles, whose ids are their places in the list. The list may be changed from inside any callback.
class TargetingSprite : public Sprite, public Draggable, public UserData {
 public:
  enum class RectEventType {
    ENTER,     // the judge point came into a rectangle from outside all of them
    MOVE,      // every move inside one
    RESPONSE,  // every (response count + 1)th of those moves
    RELEASE,   // the touch ended inside one
    LEAVE,     // it is outside all again; the id is that of the last ENTER
    NEAR,      // HBSprite only: its centre came close to a rectangle's
    FAR,       // HBSprite only: none is close any more; the id is that of the last NEAR
  };
  static constexpr int kNoRect = -1;

  void onEnter() override;

  // While this is off the sprite takes no touch, and is deaf to the one in progress.
  bool getEventAble() const { return eventAble_; }
  void setEventAble(bool eventAble) { eventAble_ = eventAble; }
  int getResponsCount() const { return responsCount_; }
  void setResponsCount(int count) { responsCount_ = count; }
  // The judge point as a fraction of the size.
  Vec2 getResponsePoint() const { return responsePoint_; }
  void setResponsePoint(Vec2 point) { responsePoint_ = point; }
  // In the world, provided that the parent is neither scaled nor turned and stands where it entered the stage.
  Vec2 getJudgePosition() const;

  // A rectangle does not follow its node or bone afterwards. One that is in the list already is not added again.
  void addResponseRect(const Rect& rect);
  void addResponseRectByNode(Node* node);
  void addResponseRectByBone(Bone* bone);
  // The rectangles after it move down by one id.
  void removeRectById(int id);
  void removeAllRect() { targets_.clear(); }
  // The node that the rectangle was taken from; null when there was none or it is gone.
  Node* getRectNodeById(int id) const { return hasRect(id) ? targets_[id].node.get() : nullptr; }
  // Forgets the node and keeps the rectangle.
  void removeRectNodeById(int id);
  bool isContainRect(const Rect& rect) const;
  // The first rectangle that contains the point, or kNoRect.
  int isInRect(Vec2 world) const;

 protected:
  virtual void sendRectEvent(int id, RectEventType type) = 0;

  void dragWith(const Touch& touch) { followFinger(*this, inParentSpace(*this, touch.previous), touch.delta()); }
  // Sends what a move has caused of ENTER, MOVE, RESPONSE and LEAVE.
  void judgeMove();
  // Sends the event for the rectangle under the judge point; false when there is none.
  bool sendIfInRect(RectEventType type);
  int findRect(const std::function<bool(const Rect&)>& matches) const;

 private:
  struct Target {
    Rect rect;
    WeakPtr<Node> node;
  };

  bool addTarget(const Rect& rect, Node* node);
  bool hasRect(int id) const { return id >= 0 && id < std::ssize(targets_); }

  std::vector<Target> targets_;
  std::optional<int> enteredId_;  // it outlasts the touch, as does the count of moves
  int movesInside_ = 0;
  int responsCount_ = 0;
  Vec2 responsePoint_{0, 0};
  Vec2 parentOrigin_{0, 0};
  bool eventAble_ = true;
};

}  // namespace game
