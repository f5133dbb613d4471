#pragma once

#include "Classes/util/Prelude.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace game {

// Four bytes for each region of a template, in a texture that a shader indexes with the region's red and green.
class RegionLookup {
 public:
  explicit RegionLookup(Color everywhere = kTransparent);

  Texture* getTexture() const { return texture_; }
  void setAll(Color value);
  void set(Color code, Color value);

 private:
  RefPtr<Texture> texture_;
};

}  // namespace game
