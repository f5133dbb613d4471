#include "Classes/depends/component/scribble/RegionLookup.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kSide = 256;
// A value fills a block around its code, so that the shader hits it however the code is rounded.
constexpr int kBlockSide = 5;

}  // namespace

RegionLookup::RegionLookup(Color everywhere) : texture_(makeRef<Texture>(kSide, kSide)) {
  texture_->setFilter(Texture::Filter::Nearest);
  setAll(everywhere);
}

void RegionLookup::setAll(Color value) { texture_->updateRaw(0, 0, Image(kSide, kSide, value)); }

void RegionLookup::set(Color code, Color value) {
  const int column = std::max(code.r - kBlockSide / 2, 0);
  const int row = std::max(code.g - kBlockSide / 2, 0);
  const Image block(std::min(kBlockSide, kSide - column), std::min(kBlockSide, kSide - row), value);
  texture_->updateRaw(column, row, block);
}

}  // namespace game
