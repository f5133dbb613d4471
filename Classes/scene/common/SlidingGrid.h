#pragma once

#include <string>

#include "Classes/depends/component/gridview/GridView.h"
#include "Classes/ui/StudioLayer.h"

namespace game {

// The column of items on a layout's "dress_item" panel, which slides in from the side of the screen and out again.
class SlidingGrid : public GridView {
 public:
  static constexpr const char* kSelectionPicture = "content/public/icon_h.png";

  // The layout's animations that move the panel.
  struct Slides {
    std::string in, out;
  };

  // Adds a hidden grid to the scene's panel, `lift` points above its middle. Null when the layout has no panel.
  static SlidingGrid* addTo(StudioLayer& scene, Slides slides, float lift = 0);
  SlidingGrid(StudioLayer& scene, Slides slides) : scene_(scene), slides_(std::move(slides)) {}

  // The pictures 1.png, 2.png... of a folder, each named "icon" on a tile of its own. Bad pictures are left out.
  static Adapter::Items loadTiles(const std::string& folder);

  // Slides in, even if it is just sliding out. When it is open already it gives a nudge, to show that it has new items.
  void show();
  void hide();
  bool isOpen() const { return isVisible() && !isLeaving(); }
  bool isLeaving() const;

 private:
  void nudge();

  StudioLayer& scene_;
  Slides slides_;
  bool gridNudging = false;
};

}  // namespace game
