#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/depends/component/scribble/Scribble.h"

namespace game {

// A canvas, shown centred on the node's origin, on which brush strokes reveal a target picture.
// When a brush or target cannot be loaded the call answers false, and nothing is painted until another is chosen.
class ScribbleNode : public Node {
 public:
  static ScribbleNode* create(Size size) { return createObject<ScribbleNode>(size); }
  ScribbleNode() : ScribbleNode(std::make_unique<Scribble>(Sprite::create())) {}
  using Node::init;
  virtual bool init(Size size);

  RenderTexture* getCanvas() const { return canvas_; }
  Size getCanvasSize() const { return canvasSize_; }
  Scribble* getScribble() const { return scribble_.get(); }

  // An empty path answers false and changes nothing.
  bool useBrush(const std::string& path, Scribble::BrushType type, float scale = 1);
  bool useBrush(Scribble::BrushType type);
  bool setBrushSolid(bool solid, float rate);
  void setBrushAlphaTestValue(float value) { scribble_->setBrushAlphaTestValue(value); }
  void setAntiAliasingBrush(bool on) { scribble_->setAntiAliasingBrush(on); }

  // A position is that of the target's centre, from the canvas's lower left corner; a new target starts in the middle.
  // addTarget leaves a target that it already knows where it is.
  bool addTarget(const std::string& path, std::optional<Vec2> position = {});
  bool useTarget(const std::string& path, std::optional<Vec2> position = {});
  bool useTarget(Sprite* target, std::optional<Vec2> position = {});

  // Smooth or blocky, when the canvas is shown scaled.
  void antiAliasing() { scribble_->antiAliasing(canvas_); }
  void disAntiAliasing() { scribble_->disAntiAliasing(canvas_); }
  // Empties the canvas and undoes any fade or tint of its sprite.
  bool resetCanvas();

  // Stamps a whole picture into the lower left corner.
  virtual void paint(const std::string& path);
  // One dab, a stroke segment without its end, or a list of dabs, all in world space.
  virtual void paint(Vec2 point) { scribble_->paint(canvas_, point); }
  virtual void paint(Vec2 from, Vec2 to) { scribble_->paint(canvas_, from, to); }
  virtual void paint(const std::vector<Vec2>& points) { scribble_->paint(canvas_, points); }

 protected:
  explicit ScribbleNode(std::unique_ptr<Scribble> painter);
  // A sprite to lie under the canvas, by default in its middle. Null when the picture cannot be loaded.
  Sprite* loadPicture(const std::string& path, std::optional<Vec2> position) const;

 private:
  std::map<std::string, RefPtr<Sprite>> targets_;
  RefPtr<RenderTexture> canvas_;
  Size canvasSize_;
  std::unique_ptr<Scribble> scribble_;
};

}  // namespace game
