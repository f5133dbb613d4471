/*
 * Sets up the canvas, brush and targets that a Scribble paints with, and leaves the painting to
 * it. Targets are loaded once per path and kept with their positions, so returning to one costs no
 * loading. A brush or target that fails to load is still passed on as null, which is what stops
 * the painter until another is chosen.
 */
#include "Classes/depends/component/scribble/ScribbleNode.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace game {
namespace {

constexpr float kScaleTolerance = 0.001f;

RefPtr<Texture> loadBrush(const std::string& path, float scale) {
  Texture* original = textures().load(path);
  // A scale within 0.001 of 1 is taken as 1, which spares the redraw.
  if (!original || std::abs(scale - 1) <= kScaleTolerance) return original;

  // The scale is baked into a new texture, so that the painter, which measures the brush by its
  // content size, needs to know nothing of it. A 64 by 32 brush at 0.5 becomes a 32 by 16 picture.
  const Size size = original->size() * scale;
  RenderTexture* scaled = RenderTexture::create(size);
  if (!scaled) return nullptr;
  Sprite* sprite = Sprite::create(original);
  sprite->setScale(scale);
  sprite->setPosition(size.center());
  sprite->setFlippedY(true);  // so that the rows run top-down, as a loaded picture's do
  scaled->capture(sprite);
  scaled->getTexture()->setFilter(Texture::Filter::Nearest);
  // The returned reference keeps the texture alive when the render texture is gone.
  return scaled->getTexture();
}

}  // namespace

ScribbleNode::ScribbleNode(std::unique_ptr<Scribble> painter) : scribble_(std::move(painter)) {
  // The painter is complete by now, so a derived painter's own shader is loaded, even though this
  // node is still under construction.
  scribble_->setBrushShader();
  scribble_->setBrushType(Scribble::BrushType::Replace);
}

bool ScribbleNode::init(Size size) {
  canvasSize_ = size;
  canvas_ = RenderTexture::create(size);
  if (!canvas_) return false;
  addChild(canvas_);
  setContentSize(size);
  return true;
}

bool ScribbleNode::useBrush(const std::string& path, Scribble::BrushType type, float scale) {
  logInfo("Warning: Dot use this function frequently");
  if (path.empty()) return false;
  const RefPtr<Texture> brush = loadBrush(path, scale);
  // The shader's brush size follows the texture, so this has to be repeated for every brush.
  scribble_->setBrush(brush);
  scribble_->setBrushType(type);
  return verify(brush != nullptr, "brush is null");
}

bool ScribbleNode::useBrush(Scribble::BrushType type) {
  scribble_->setBrushType(type);
  return true;
}

bool ScribbleNode::setBrushSolid(bool solid, float rate) {
  scribble_->setTargetSolid(solid, rate);
  return true;
}

Sprite* ScribbleNode::loadPicture(const std::string& path, std::optional<Vec2> position) const {
  Sprite* picture = Sprite::create(path);
  if (picture) picture->setPosition(position.value_or(canvasSize_.center()));
  return picture;
}

bool ScribbleNode::addTarget(const std::string& path, std::optional<Vec2> position) {
  // The position is ignored here; useTarget is the way to move a known target.
  if (targets_.contains(path)) return true;
  Sprite* target = loadPicture(path, position);
  if (target) targets_[path] = target;
  return target != nullptr;
}

bool ScribbleNode::useTarget(const std::string& path, std::optional<Vec2> position) {
  // A new target is added in the middle, and the other overload then applies the position, if
  // there is one. So a position works for new and known targets alike.
  return useTarget(addTarget(path) ? targets_[path].get() : nullptr, position);
}

bool ScribbleNode::useTarget(Sprite* target, std::optional<Vec2> position) {
  if (target && position) target->setPosition(*position);
  scribble_->setTarget(target);
  return target != nullptr;
}

bool ScribbleNode::resetCanvas() {
  canvas_->getSprite()->setOpacity(255);
  canvas_->getSprite()->setColor(kWhite);
  canvas_->clear();
  return true;
}

void ScribbleNode::paint(const std::string& path) {
  Sprite* stamp = Sprite::create(path);
  if (!stamp) return;
  // The stamp's position is still the origin, so this anchor puts its lower left corner on the
  // canvas's.
  stamp->setAnchor(kAnchorBottomLeft);
  canvas_->capture(stamp);
}

}  // namespace game
