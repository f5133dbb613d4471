/*
 * Turns touches into a looping sound and a particle that follows the tool, and holds the row,
 * model and results that the derived logics share. setToolAndNode has to come before setData,
 * because the particle joins the node during dataRefresh. Touch down starts the loop and shows the
 * particle, a move places it again, and touch end stops the one and hides the other.
 */
#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"

#include <algorithm>

#include "Classes/bridge/PWAudioUtil.h"
#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/depends/component/runtimetool/tool_core/Tool.h"
#include "Classes/depends/component/scribble/ScribbleArmatureNode.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/particle/ParticleSystem.h"

namespace game {
namespace {

constexpr int kParticleZ = 50;
constexpr Vec2 kOffScreen{-100, -100};

}  // namespace

REGISTER_RUNTIME(OperateLogic);

void OperateLogic::setToolAndNode(Tool* owner, Node* parent) {
  tool = owner;
  node = parent;
}

void OperateLogic::setData(const ToolBean* row) {
  bean = row;
  // Null when the model is of another type. It is set before dataRefresh, whose overrides already
  // look up bones in it.
  armature = dynamic_cast<Armature*>(row->model.get());
  dataRefresh();
}

void OperateLogic::dataRefresh() {
  if (bean->particle.empty()) return;
  // A second refresh replaces the particle instead of adding another to the node.
  if (particle) particle->removeFromParent();
  particle = ParticleSystem::create(bean->particle);
  hideParticle();
  if (node) node->addChild(particle, kParticleZ);
}

void OperateLogic::touchDown(Vec2) {
  PWAudioUtil& audio = *PWAudioUtil::getInstance();
  // Two touch downs without an end between them would otherwise overwrite the first loop's id, and
  // nothing could stop it any more.
  audio.stopEffectBySoundId(loopSoundId);
  loopSoundId = audio.playEffect(bean->soundLoop, true);
  if (particle) particle->setVisible(true);
  followTool();
}

void OperateLogic::touchMove(Vec2, Vec2) { followTool(); }

void OperateLogic::touchEnd(Vec2) {
  // The id is reset along with the stop, so that the next touch down does not use an old one.
  PWAudioUtil::getInstance()->stopEffectBySoundId(std::exchange(loopSoundId, kNoSound));
  hideParticle();
}

void OperateLogic::touchClick(Vec2) { PWAudioUtil::getInstance()->playEffect(bean->soundClick); }

void OperateLogic::addResult(Node* result) {
  // Compares the nodes' addresses, so painting on one canvas again and again lists it once.
  if (std::ranges::find(results, result, &RefPtr<Node>::get) == results.end()) results.push_back(result);
}

bool OperateLogic::expectArmature() const {
  if (!armature) logError("传入数据与逻辑处理类所需数据不符...");
  return armature != nullptr;
}

ScribbleArmatureNode* OperateLogic::getCanvas() const {
  return armature ? armature->getDisplay<ScribbleArmatureNode>(bean->boneName) : nullptr;
}

void OperateLogic::post(const char* event, const std::string& name) const {
  // The payload lives on this stack frame, so a listener must not keep the pointer.
  LogicData data{tool, name};
  dispatchEvent(event, &data);
}

void OperateLogic::followTool() {
  if (particle) particle->setPosition(tool->getActionPos());
}

void OperateLogic::hideParticle() {
  if (!particle) return;
  particle->setVisible(false);
  particle->setPosition(kOffScreen);
}

}  // namespace game
