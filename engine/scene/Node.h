#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Timers.h"
#include "engine/input/Touch.h"

namespace engine {

class Renderer;

// A place in the scene tree. y points up and positive rotation is clockwise. The tree may change while it is walked,
// and a node that is removed stays valid until the frame ends.
class Node : public Ref {
 public:
  static constexpr int kNoTag = -1;

  static Node* create() { return createObject<Node>(); }
  Node();
  ~Node() override;
  virtual bool init() { return true; }

  // Children are drawn by z order, equal ones as they were added; negative ones lie behind their parent.
  // Without a z order or tag the child keeps its own. A null child is ignored: its failure has been logged.
  virtual void addChild(Node* child, std::optional<int> zOrder = {}, std::optional<int> tag = {});
  // A clean-up also cancels the actions and timers of the child's subtree; without one they wait.
  virtual void removeChild(Node* child, bool withCleanup = true);
  void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }
  void removeAllChildren();
  void removeFromParent(bool withCleanup = true);
  Node* getParent() const { return parent_; }
  // In drawing order. Copy it to change the tree while looping.
  const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  // Depth first, this node included.
  Node* findIf(const std::function<bool(Node&)>& matches);
  template <class T = Node>
  T* findByName(const std::string& name) {
    return dynamic_cast<T*>(findIf([&](Node& node) { return node.name_ == name; }));
  }

  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int getZOrder() const { return zOrder_; }
  // Also puts the node last among its siblings of that order.
  void setZOrder(int zOrder);

  Vec2 getPosition() const { return position_; }
  virtual void setPosition(Vec2 position) { position_ = position; }
  void setPositionX(float x) { setPosition({x, position_.y}); }
  void setPositionY(float y) { setPosition({position_.x, y}); }
  float getScale() const { return scale_.x; }
  Vec2 getScaleXY() const { return scale_; }
  void setScale(float scale) { scale_ = Vec2(scale); }
  void setScaleXY(Vec2 scale) { scale_ = scale; }
  float getRotation() const { return rotation_.x; }
  void setRotation(float degrees) { rotation_ = Vec2(degrees); }
  // Turns the two axes separately; see placement().
  Vec2 getRotationSkew() const { return rotation_; }
  void setRotationSkew(Vec2 degrees) { rotation_ = degrees; }
  Size getContentSize() const { return contentSize_; }
  virtual void setContentSize(Size size) { contentSize_ = size; }
  // The point that the node is placed by, turned and scaled around, as a fraction of its size.
  Vec2 getAnchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Vec2 getAnchorInPoints() const { return anchor_ * contentSize_.extent(); }
  // A node that ignores its anchor is placed by its lower left corner, yet still turns and scales around the anchor.
  bool ignoresAnchor() const { return ignoresAnchor_; }
  void setIgnoresAnchor(bool ignores) { ignoresAnchor_ = ignores; }
  // Applied to the node's content before its own placement.
  virtual void setAdditionalTransform(const Transform& transform) { additional_ = transform; }

  virtual Transform getNodeToParentTransform() const;
  virtual Transform getNodeToWorldTransform() const;
  Vec2 convertToWorldSpace(Vec2 local) const { return transformPoint(getNodeToWorldTransform(), local); }
  Vec2 convertToNodeSpace(Vec2 world) const { return transformPoint(inverted(getNodeToWorldTransform()), world); }
  virtual Rect getLocalBounds() const { return {{0, 0}, contentSize_}; }
  // The upright box around the content, in the parent's space and in the world.
  virtual Rect getBoundingBox() const { return transformRect(getNodeToParentTransform(), getLocalBounds()); }
  Rect getWorldBounds() const { return transformRect(getNodeToWorldTransform(), getLocalBounds()); }
  bool containsWorldPoint(Vec2 world) const { return getLocalBounds().contains(convertToNodeSpace(world)); }

  bool isVisible() const { return visible_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  // Whether this node and all its ancestors are visible.
  bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
  uint8_t getOpacity() const { return color_.a; }
  void setOpacity(uint8_t opacity) { color_.a = opacity; }
  // The colour's alpha is the opacity; setColor leaves it alone.
  Color getColor() const { return color_; }
  void setColor(Color color) { color_ = color.withAlpha(color_.a); }
  // Lets colour and opacity apply to the whole subtree.
  bool cascadesColor() const { return cascadesColor_; }
  void setCascadesColor(bool cascades) { cascadesColor_ = cascades; }

  // These drive the hooks below, and do nothing when repeated. enter() also starts a subtree that has no parent.
  void enter();
  void finishTransition();
  void exit();
  bool isOnStage() const { return onStage_; }
  // An override calls its base, which passes the news to the children.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExit();
  // Cancels the subtree's actions and timers. Touch listeners stay.
  virtual void cleanup();

  // Actions and timers run only on stage, from the next step on.
  void runAction(Action action, int tag = kNoTag);
  void stopAction(int tag) { actions_.cancel(std::to_string(tag)); }
  void stopAllActions() { actions_.cancelAll(); }
  bool hasAction(int tag) const { return actions_.has(std::to_string(tag)); }
  int getActionCount() const { return actions_.count(); }
  Timers& timers() { return timers_; }
  // Has update() called at every step.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*seconds*/) {}

  // A new listener, to be given its handlers. It hears touches while the node is on stage.
  TouchListener* addTouchListener();
  void removeTouchListener(TouchListener* listener);
  // Listeners of a node with a higher precedence are asked first, wherever it is in the tree. Usually 0.
  void setTouchPrecedence(int precedence) { touchPrecedence_ = precedence; }

  // Draws the subtree; `parentToTarget` maps the parent's space to the points of what is being drawn into.
  virtual void visit(Renderer& renderer, const Transform& parentToTarget);
  // Draws the subtree now as if it had no parent, usually into an open render texture.
  void drawAlone();

 protected:
  // The node's own picture; `toTarget` maps the node's space.
  virtual void draw(Renderer& /*renderer*/, const Transform& /*toTarget*/) {}
  // The part of visit() that draws the children behind, the node, and the children in front. Override it to clip them.
  virtual void drawContent(Renderer& renderer, const Transform& toTarget);

 private:
  void insertInOrder(Node* child);
  void setOnStage(bool onStage);
  void forEachChild(void (Node::*operation)());
  TouchListener::Rank touchRank() const;

  Node* parent_ = nullptr;
  std::vector<RefPtr<Node>> children_;
  std::string name_;
  int tag_ = kNoTag;
  int zOrder_ = 0;
  int64_t arrival_ = 0;

  Vec2 position_{0, 0}, scale_{1, 1}, rotation_{0, 0}, anchor_{0, 0};
  Size contentSize_;
  std::optional<Transform> additional_;
  Color color_ = kWhite;
  bool ignoresAnchor_ = false, visible_ = true, cascadesColor_ = false;
  bool onStage_ = false, transitionFinished_ = false, exiting_ = false;

  Timers actions_{this}, timers_{this};
  std::vector<RefPtr<TouchListener>> touchListeners_;
  int touchPrecedence_ = 0;
};

}  // namespace engine
