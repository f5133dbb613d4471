#pragma once

#include <vector>

#include "Classes/depends/component/runtimetool/tool_core/ToolBean.h"
#include "Classes/depends/component/runtimetool/tool_effect/LogicData.h"
#include "engine/audio/Audio.h"
#include "engine/rig/Armature.h"

namespace game {

class ScribbleArmatureNode;

// The area by which tools and logics hit a node: its size, unscaled and upright, from its corner's place in the world.
inline Rect cornerRect(const Node& node) { return {node.convertToWorldSpace({0, 0}), node.getContentSize()}; }

// What a tool does to the model. This base only plays the tool's sounds and shows its particle.
// Every point is the world position of the tool's response point.
class OperateLogic : public Ref {
 public:
  using Nodes = std::vector<RefPtr<Node>>;

  virtual bool init() { return true; }

  // The logic adds what it creates to `parent`.
  void setToolAndNode(Tool* owner, Node* parent);
  // The row belongs to the tool. A logic has to be given it before its first touch.
  void setData(const ToolBean* row);
  virtual void dataRefresh();

  virtual void touchDown(Vec2 point);
  virtual void touchMove(Vec2 previous, Vec2 current);
  virtual void touchEnd(Vec2 point);
  virtual void touchClick(Vec2 point);

  // The canvases or bubbles that the logic has made or been given, each once.
  Nodes& getLogicResults() { return results; }
  virtual void addResult(Node* result);
  virtual void clearResults() {}

 protected:
  // Logs when the model is no armature.
  bool expectArmature() const;
  // The bone that the row names, and the canvas that it shows just now. Either may be null.
  Bone* getBone() const { return armature ? armature->getBone(bean->boneName) : nullptr; }
  ScribbleArmatureNode* getCanvas() const;
  void post(const char* event) const { post(event, bean->boneName); }
  void post(const char* event, const std::string& name) const;

  const ToolBean* bean = nullptr;
  Nodes results;
  Tool* tool = nullptr;
  WeakPtr<Node> node;
  // The row's model, if it is an armature.
  WeakPtr<Armature> armature;

 private:
  void followTool();
  void hideParticle();

  SoundId loopSoundId = kNoSound;
  RefPtr<Node> particle;
};

}  // namespace game
