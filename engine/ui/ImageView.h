#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

class ImageView : public PictureWidget {
 public:
  // Null when the picture cannot be loaded.
  static ImageView* create(const std::string& path) {
    return createWith<ImageView>([&](ImageView& view) { return view.setPicture(path); });
  }
};

}  // namespace engine
