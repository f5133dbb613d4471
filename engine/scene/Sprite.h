#pragma once

#include "engine/render/Material.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its centre. Giving it a picture also gives it that picture's size.
class Sprite : public Node {
 public:
  static Sprite* create() { return createObject<Sprite>(); }
  // Null when the picture cannot be loaded.
  static Sprite* create(const std::string& path);
  static Sprite* create(Texture* texture);
  static Sprite* create(const SpriteFrame& frame);
  Sprite() { setAnchor(kAnchorCenter); }

  // False, keeping the old picture, when the new one cannot be loaded.
  bool setPicture(const std::string& path);
  void setTexture(Texture* texture) { setFrame(SpriteFrame(texture)); }
  Texture* getTexture() const { return frame_.texture; }
  virtual void setFrame(const SpriteFrame& frame);
  const SpriteFrame& getFrame() const { return frame_; }

  // Flips mirror the picture in place and leave the children alone.
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  Blend getBlend() const { return blend_; }
  void setBlend(Blend blend) { blend_ = blend; }
  Program* getProgram() const { return program_; }
  void setProgram(Program* program) { program_ = program; }

 protected:
  // The picture keeps its own size, from the lower left corner, even when the content size is set to another.
  void draw(Renderer& renderer, const Transform& toTarget) override;

 private:
  SpriteFrame frame_;
  RefPtr<Program> program_;
  Blend blend_ = kBlendPremultiplied;
  bool flippedX_ = false, flippedY_ = false;
};

}  // namespace engine
