/*
 * Keeps the scene tree and carries stage changes, drawing and touch order through it. A parent
 * owns its children, while a child points back with a plain pointer that the parent clears.
 * enter(), finishTransition() and exit() guard against repeats, then call a hook whose base
 * version passes the call on to the children. Siblings are sorted by z order, then arrival, and
 * touch ranks use the same two numbers.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr const char* kUpdateKey = "Node::update";

// Numbers every insertion, to order siblings of one z order. 0 stands for a parent's own place among them.
int64_t lastArrival = 0;

}  // namespace

// Pauses actions and timers from the start, so that what is scheduled before enter() waits for the
// stage.
Node::Node() { setOnStage(false); }

Node::~Node() {
  actions_.cancelAll();
  timers_.cancelAll();
  // Listeners and children may be held elsewhere and outlive the node. A listener's rank_ captures
  // this node, so it must be marked as removed.
  for (const auto& listener : touchListeners_) listener->removed_ = true;
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(Node* child, std::optional<int> zOrder, std::optional<int> tag) {
  if (!child || !verify(!child->parent_ && child != this, "the node already has a parent")) return;
  child->parent_ = this;
  child->zOrder_ = zOrder.value_or(child->zOrder_);
  child->tag_ = tag.value_or(child->tag_);
  insertInOrder(child);
  // A child that joins late catches up with the stages this node has reached. If entering has made
  // it leave again, finishTransition() does nothing.
  if (onStage_) child->enter();
  if (transitionFinished_) child->finishTransition();
}

void Node::insertInOrder(Node* child) {
  child->arrival_ = ++lastArrival;
  // The upper bound puts the child behind its equals: into z orders 0, 1, 1, 2 a new 1 goes at
  // index 3.
  children_.insert(std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_), child);
}

void Node::removeChild(Node* child, bool withCleanup) {
  if (!child || child->parent_ != this) return;
  // Keeps the child valid through its own hooks and for the caller. Its parent is cleared after
  // the exit, so the hooks can still reach it.
  keepForFrame(child);
  child->exit();
  if (withCleanup) child->cleanup();
  if (child->parent_ != this) return;  // its exit has removed it
  child->parent_ = nullptr;
  std::erase(children_, child);
}

void Node::removeAllChildren() {
  for (Node* child : std::vector(children_)) removeChild(child);
}

void Node::removeFromParent(bool withCleanup) {
  if (parent_) parent_->removeChild(this, withCleanup);
}

Node* Node::getChildByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found != children_.end() ? found->get() : nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  const auto found = std::ranges::find(children_, name, &Node::name_);
  return found != children_.end() ? found->get() : nullptr;
}

Node* Node::findIf(const std::function<bool(Node&)>& matches) {
  if (matches(*this)) return this;
  for (Node* child : std::vector(children_))
    if (Node* found = child->findIf(matches)) return found;
  return nullptr;
}

void Node::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (!parent_) return;
  // The parent's list may hold the last reference, which the erase would drop.
  const RefPtr<Node> held = this;
  std::erase(parent_->children_, this);
  parent_->insertInOrder(this);
}

Transform Node::getNodeToParentTransform() const {
  const Vec2 pivot = getAnchorInPoints();
  Transform own = placement(ignoresAnchor_ ? position_ + pivot : position_, rotation_, scale_);
  // Moves the origin so that the pivot lands on the placed point. With size 100 by 50, a centre
  // anchor and position (10, 20), unscaled and unturned, the lower left corner comes to (-40, -5),
  // or to (10, 20) when the anchor is ignored.
  own[2] = glm::vec3(transformPoint(own, -pivot), 1);
  return additional_ ? own * *additional_ : own;
}

Transform Node::getNodeToWorldTransform() const {
  return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

void Node::forEachChild(void (Node::*operation)()) {
  // The copy keeps the children alive and the loop valid while hooks change the tree; the parent
  // check skips those removed meanwhile.
  for (Node* child : std::vector(children_))
    if (child->parent_ == this) (child->*operation)();
}

void Node::setOnStage(bool onStage) {
  onStage_ = onStage;
  // Leaving the stage clears the flag, so the next entry can finish its transition again; entering
  // does not set it.
  transitionFinished_ &= onStage;
  actions_.setPaused(!onStage);
  timers_.setPaused(!onStage);
  for (const auto& listener : touchListeners_) listener->onStage_ = onStage;
}

void Node::enter() {
  if (!onStage_) onEnter();
}

void Node::finishTransition() {
  if (!onStage_ || std::exchange(transitionFinished_, true)) return;
  onEnterTransitionDidFinish();
}

void Node::exit() {
  // onStage_ stays true until an override calls the base onExit(). Until then exiting_ stops a
  // nested exit, such as one from a node removing itself in its hook.
  if (!onStage_ || exiting_) return;
  exiting_ = true;
  onExit();
  exiting_ = false;
}

void Node::onEnter() {
  setOnStage(true);
  forEachChild(&Node::enter);
}

void Node::onEnterTransitionDidFinish() { forEachChild(&Node::finishTransition); }

void Node::onExit() {
  setOnStage(false);
  forEachChild(&Node::exit);
}

void Node::cleanup() {
  actions_.cancelAll();
  timers_.cancelAll();
  forEachChild(&Node::cleanup);
}

void Node::runAction(Action action, int tag) {
  actions_.whileTrue(std::to_string(tag),
                     [this, action = std::move(action), run = Action::Run()](float seconds) mutable {
                       // The action starts at its first step, not when it is handed in, so it
                       // begins from the node's state at that time.
                       if (!run) run = action.start(*this);
                       return !run(seconds);
                     });
}

void Node::scheduleUpdate() {
  timers_.every(kUpdateKey, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() { timers_.cancel(kUpdateKey); }

TouchListener* Node::addTouchListener() {
  const auto& listener = touchListeners_.emplace_back(input().listenToTouches(0));
  // Worked out on request, so moving or reordering the node needs no new registration.
  listener->rank_ = [this] { return touchRank(); };
  listener->onStage_ = onStage_;
  return listener;
}

void Node::removeTouchListener(TouchListener* listener) {
  if (!listener) return;
  listener->removed_ = true;
  std::erase(touchListeners_, listener);
}

// The way down from the root, which sorts as the nodes are drawn.
TouchListener::Rank Node::touchRank() const {
  constexpr int64_t kBeforeFixedPriorities = 1;
  // The node's own place among its children: above negative z orders, and below a child of z order
  // 0, whose arrival is at least 1.
  TouchListener::Rank upwards{0, 0};
  const Node* node = this;
  // Collected from the node upwards and reversed at the end, hence arrival before z order. A node
  // of z order 2 and arrival 7 under a root of z order 0, with precedence 0, ranks as 1, 0, 0, 2,
  // 7, 0, 0.
  for (; node->parent_; node = node->parent_) upwards.insert(upwards.end(), {node->arrival_, node->zOrder_});
  upwards.insert(upwards.end(), {touchPrecedence_, node->zOrder_, kBeforeFixedPriorities});
  return {upwards.rbegin(), upwards.rend()};
}

void Node::visit(Renderer& renderer, const Transform& parentToTarget) {
  // Without cascading, a transparent node may still have visible children, so it is not skipped.
  if (!visible_ || (cascadesColor_ && color_.a == 0)) return;
  drawContent(renderer, parentToTarget * getNodeToParentTransform());
}

void Node::drawContent(Renderer& renderer, const Transform& toTarget) {
  // By index, because a child that lays itself out may change the list.
  size_t next = 0;
  const auto drawChildren = [&](bool behindOnly) {
    // The index carries over between the two passes. With z orders -1, 0, 3 the first stops at
    // index 1, and the second goes on from there after the node's own picture.
    for (; next < children_.size() && (!behindOnly || children_[next]->zOrder_ < 0); ++next)
      children_[next]->visit(renderer, toTarget);
  };
  const bool tints = cascadesColor_ && color_ != kWhite;
  tints ? renderer.withTint(color_, [&] { drawChildren(true); }) : drawChildren(true);
  // Stays outside the tint, because draw() applies the node's colour itself, as in ColorLayer, and
  // would get it twice.
  draw(renderer, toTarget);
  tints ? renderer.withTint(color_, [&] { drawChildren(false); }) : drawChildren(false);
}

void Node::drawAlone() { visit(renderer(), Transform(1)); }

}  // namespace engine
