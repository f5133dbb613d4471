#pragma once

#include "Classes/component/depends/CommonHelper.h"
#include "Classes/component/depends/DelayedCalls.h"
#include "Classes/util/Service.h"
#include "engine/scene/RenderTexture.h"

namespace game {

// Odds and ends for the scenes. Most of what it offers is in CommonHelper.
class UtilSet final : public Service<UtilSet>, public CommonHelper {
 public:
  using NodeCallback = std::function<void(Node*, Widget::TouchEventType)>;

  // Every call lays another lock, and each takes its own unlockScreen().
  static void lockScreen() { ScreenLock::lock({.tag = kLockTag, .stacks = true}); }

  // Outlasts the scene, so a callback that captures an object names it as `owner`: it is dropped once that is gone.
  void delayInvoked(float delay, DelayedCalls::Callback callback, const Ref* owner = nullptr);

  // Both ends are included. A reversed range fails an assertion and gives `min`.
  static int random(int min, int max);
  // (5, 10, 2) gives 5.00 to 10.99.
  static float randomF(float min, float max, int digits);

  // Draws the nodes centred, at the scale at which a node of the screen's size fills the picture.
  static RenderTexture* captureScreen(const std::vector<Node*>& nodes, Size size);

  // Makes a plain node swallow and report the touches that begin on it; with `move` it follows them.
  static void setNodeEvent(Node* node, bool move, NodeCallback callback);
  static void addNodeEvent(Node* node, NodeCallback callback) { setNodeEvent(node, false, std::move(callback)); }
  static void addNodeMoveEvent(Node* node, NodeCallback callback) { setNodeEvent(node, true, std::move(callback)); }
  // The same for the middle of the display that a bone now shows.
  static void addBoneEvent(Armature* armature, const std::string& boneName, NodeCallback callback);

 private:
  DelayedCalls delayedCalls_;
};

}  // namespace game
