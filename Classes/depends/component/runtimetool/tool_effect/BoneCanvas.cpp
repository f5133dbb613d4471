/*
 * Makes a canvas the display of a bone, then coats it, paints strokes on it or fades it.
 * installCanvas() comes first, because strokes need bone and canvas linked in both directions,
 * which isOnItsBone() checks before each one.
 */
#include "Classes/depends/component/runtimetool/tool_effect/BoneCanvas.h"

#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/rig/Armature.h"

namespace game {

ScribbleArmatureNode* installCanvas(Bone& bone, const std::string& target, const std::string& brush) {
  const Texture* picture = textures().load(target);
  auto* canvas = picture ? ScribbleArmatureNode::create(picture->size()) : nullptr;
  if (!canvas) return nullptr;
  canvas->disable();
  canvas->useTarget(target);
  canvas->useBrush(brush, Scribble::BrushType::Replace);
  canvas->antiAliasing();
  bone.setDisplay(canvas);
  canvas->setBone(&bone);
  canvas->updateArmatureTransform();
  return canvas;
}

// One dab in the middle, with the target as its own brush.
void coatCanvas(ScribbleArmatureNode& canvas, const std::string& target, const std::string& brush) {
  canvas.useTarget(target);
  canvas.useBrush(target, Scribble::BrushType::Replace);
  canvas.setBrushSolid(true, 1);
  canvas.setBrushAlphaTestValue(0);
  canvas.getScribble()->paint(canvas.getCanvas(), canvas.convertToWorldSpace({0, 0}));
  // Without this, the next stroke would go on using the whole target picture as its brush.
  canvas.useBrush(brush, Scribble::BrushType::Replace);
}

bool isOnItsBone(const ScribbleArmatureNode* canvas) {
  const Bone* bone = canvas ? canvas->getBone() : nullptr;
  // The canvas may still name a bone that has been given another display since, so the bone is
  // asked as well.
  return bone && bone->getArmature() && bone->getDisplay() == canvas;
}

void paintStroke(ScribbleArmatureNode* canvas, Vec2 from, Vec2 to) {
  if (!isOnItsBone(canvas)) return;
  canvas->setArmatureTransform(canvas->getBone()->getArmature()->getNodeToWorldTransform());
  canvas->paint(from, to);
}

void fadeCanvasOut(ScribbleArmatureNode& canvas, float seconds) {
  const Action fade = act::together({act::fadeOut(seconds), act::tintTo(seconds, kBlack)});
  const Action reset = act::call(whileAlive(&canvas, [&canvas] { canvas.resetCanvas(); }));
  runOnDisplay(canvas, *canvas.getCanvas()->getSprite(), act::sequence({fade, reset}));
}

void runOnDisplay(Node& display, Node& actor, Action action) {
  // Drops an earlier sequence together with its closing exit(), which would otherwise take the
  // display off stage in the middle of the new action.
  actor.stopAllActions();
  display.enter();
  actor.runAction(act::sequence({std::move(action), act::call(whileAlive(&display, [&display] { display.exit(); }))}));
}

}  // namespace game
