#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

namespace engine {

// A widget that shows a picture, stretched to its size.
class PictureWidget : public Widget {
 public:
  // Also takes the picture's size. False, keeping the old picture, when the new one cannot be loaded.
  bool setPicture(const std::string& path);
  Texture* getTexture() const { return picture_; }

 protected:
  // Another picture to show in its place for now, around the same centre.
  virtual Texture* standIn() const { return nullptr; }
  void draw(Renderer& renderer, const Transform& toTarget) override;

 private:
  RefPtr<Texture> picture_;
};

}  // namespace engine
