#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// A box of widgets, which may be filled with a colour and may cut its children off at its edges.
class Panel : public Widget {
 public:
  static Panel* create() { return createObject<Panel>(); }

  void setFill(Color fill) { fill_ = fill; }
  void setClipping(bool clips) { clips_ = clips; }

 protected:
  bool clipsAway(Vec2 location) const override { return clips_ && !containsWorldPoint(location); }
  void draw(Renderer& renderer, const Transform& toTarget) override;
  void drawContent(Renderer& renderer, const Transform& toTarget) override;

 private:
  Color fill_ = kTransparent;
  bool clips_ = false;
};

}  // namespace engine
