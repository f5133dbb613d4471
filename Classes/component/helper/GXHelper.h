#pragma once

#include "Classes/component/depends/CommonHelper.h"
#include "Classes/component/depends/DelayedCalls.h"
#include "Classes/util/Service.h"
#include "engine/scene/RenderTexture.h"

namespace engine {
class Bone;
}

namespace game {

// The general helper for nodes, widgets and bones, with aids for placing things by hand. What it has in common with
// UtilSet is in CommonHelper.
class GXHelper final : public Service<GXHelper>, public CommonHelper {
 public:
  struct _EventParams {
    Ref* object;
    Widget::TouchEventType type;
    const Touch* touch;

    Node* getRef() const { return dynamic_cast<Node*>(object); }
  };
  using NodeCallback = std::function<void(_EventParams)>;

  // As the value of a margin: leave this side as it is.
  static constexpr float kKeepMargin = -32768;
  // Ends a list of movements. It is known by its address, not its text.
  static constexpr char kSequenceEnd[] = "SequenceEnd";

  // A layer centred on the rectangle's origin.
  static ColorLayer* createLayerColor(const Rect& rect, Color color);
  static void setLayerColorCenterOfScreen(Layer* layer);
  // Lays a lock that is asked before every other node, unless this helper or UtilSet has one on the scene already.
  static void lockScreen();

  // Makes a plain node report the touches that begin on it; with `move` it follows them.
  static void setNodeEvent(Node* node, bool move, NodeCallback callback, bool swallow);
  static void addNodeEvent(Node* node, NodeCallback callback, bool swallow = true);
  static void addNodeMoveEvent(Node* node, NodeCallback callback);
  // Adds to `parent`, which must lie at the world's origin, a touch area where the bone's display now is.
  static void addBoneEvent(Node* parent, Armature* armature, const std::string& boneName, NodeCallback callback);
  static void addWidgetEvent(Node* root, const std::string& name, const Widget::TouchCallback& callback);

  static void setPositionBy(Node* node, float dx, float dy) { node->setPosition(node->getPosition() + Vec2(dx, dy)); }
  // From the node's corner in the world, as large as its content, whatever its scale and rotation.
  static Rect getNodeRect(const Node* node) { return {node->convertToWorldSpace({0, 0}), node->getContentSize()}; }
  static bool isPointInNode(Vec2 point, const Node* node) { return getNodeRect(node).contains(point); }

  static void widgetMarginTo(Widget* widget, float left, float top, float right, float bottom);
  static void widgetMarginBy(Widget* widget, float left, float top, float right, float bottom);
  // An action for the widget to run, which moves it and then brings its margin into line. With no duration both
  // happen at once.
  static Action widgetMoveBy(Widget* widget, float duration, Vec2 delta);

  // Shows the picture on the bone; false when there is no such bone.
  static bool changeBoneSkin(Armature* armature, const std::string& boneName, const std::string& imagePath);
  static bool changeBoneSkin(Armature* armature, const std::string& boneName, Sprite* sprite);
  static void hideBone(Armature* armature, const std::string& boneName);
  static void showBone(Armature* armature, const std::string& boneName);
  // Bones are not hit-tested here; see addBoneEvent.
  static bool isTouchInBone(const Bone* /*bone*/, Vec2 /*point*/) { return false; }
  // Shows on the bone a node that has this scale already.
  static void changeSkinWithScale(Armature* armature, const std::string& boneName, Node* node, float scale);
  // Plays movements one after another, up to kSequenceEnd. There is one sequence at a time, and a loop holds it up.
  void sequenceAniamtions(Armature* armature, const char* first, ...);

  // An upright copy of the sprite, drawn at this scale, which the original keeps.
  static Sprite* getScaleSprite(Sprite* sprite, float scale);
  // Draws the nodes centred: at scale 1 with `keepScale`, else so that a node of the screen's size fills the picture.
  static RenderTexture* captureScreen(const std::vector<Node*>& nodes, Size size, bool keepScale);

  // With a node, the call is one of its actions and ends with it. Answers the call's key.
  std::string delayInvoked(float delay, std::function<void()> callback, Node* node = nullptr);

  // Groups of 8, 4, 4, 4 and 12 letters.
  static std::string randomUUID(bool lowercase);
  // As UtilSet::random and UtilSet::randomF.
  static int randomI(int min, int max);
  static float randomF(float min, float max, int digits);

  // What follows the last of `startCharacters` in the text, up to `endText`. Each character of `endText` beyond its
  // first shortens the result by one.
  static std::string splitEdges(const std::string& text, const std::string& startCharacters,
                                const std::string& endText);

  // The aids below do nothing unless this is on. They write what was arrived at to the log.
  void setDebugModel(bool debugMode) { debugMode_ = debugMode; }
  // A rectangle to drag, on `parent` or else the running scene.
  void debugRect(const Rect& rect, Node* parent = nullptr) const;
  // A square to tap.
  void debugEnter(Vec2 point, Node* parent, std::function<void()> callback) const;
  // Lets the node be dragged.
  void debugPosition(Node* node, Vec2 origin = {0, 0}) const;
  // Two squares on the node, which shrink and grow it.
  void debugScale(Node* node, float step) const;

 private:
  static constexpr int kTopZ = 65534;

  void playNextMovement(Armature& armature);

  DelayedCalls delayedCalls_;
  std::vector<std::string> waitingMovements_;
  std::string currentMovement_;
  bool debugMode_ = false;
};

}  // namespace game
