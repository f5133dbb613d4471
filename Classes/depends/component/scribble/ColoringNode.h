#pragma once

#include <optional>
#include <string>

#include "Classes/depends/component/scribble/PrivateProgram.h"
#include "Classes/depends/component/scribble/RegionLookup.h"
#include "engine/scene/RenderTexture.h"

namespace game {

// A page of a colouring book. In its template each region has a code, the red and green of its pixels; codes must lie
// five apart. Colouring a region changes its entries in the lookups and draws the template through them again.
class ColoringNode : public Node {
 public:
  // Gradients start at the region's left, top or top left, are opaque and end in black.
  enum class ColoringMode { Flat = 0, Horizontal = 1, Vertical = 2, Diagonal = 3 };

  // The columns and rows that a region reaches.
  struct ColoringArea {
    int left, right, top, bottom;
  };

  static ColoringNode* create(const std::string& templatePath, const std::string& linePath) {
    return createObject<ColoringNode>(templatePath, linePath);
  }
  using Node::init;
  bool init(const std::string& templatePath, const std::string& linePath);

  // These apply to the regions coloured from now on.
  void setColoringMode(ColoringMode mode) { mode_ = mode; }
  void setStartColor(Color color) { startColor_ = color; }

  // Colours the region under a world point. False when there is none, or it is the one that was coloured last.
  virtual bool coloring(Vec2 point);
  // Makes the whole picture white.
  void reset();

  // Whether to refuse the outside, which is any region that reaches a corner of the template.
  virtual bool getIgnoreOutOfLineframe() const { return ignoresOutside_; }
  virtual void setIgnoreOutOfLineframe(bool ignores) { ignoresOutside_ = ignores; }
  bool touchedInsideLineframe(Vec2 point) const;

  virtual Sprite* getTemplate() const { return template_; }
  virtual void setTemplate(Sprite* sprite) { template_ = sprite; }
  RenderTexture* getCanvas() const { return canvas_; }

  // A lookup of each region's left, right, top and bottom, as fractions of the image's size.
  static RefPtr<Texture> getShapeBounds(const Image& image);

  // The steps of init.
  virtual void initCanvas(Size size);
  virtual void initRenderPara();
  virtual void uploadRenderPara();
  virtual void setBrushShader();
  virtual void initPattern(const std::string& path);

 protected:
  // Takes the pixels that the template now shows. Without them nothing can be coloured.
  void setPatternImage(std::optional<Image> image);
  // Makes a touch colour the region under it.
  void colorOnTouch();

  RefPtr<Sprite> lineArt_;
  RefPtr<RenderTexture> canvas_;

 private:
  struct Lookups {
    RegionLookup start, end, mode;
  };

  void setLookups(Color color);
  void drawTemplate();

  bool ignoresOutside_ = false;
  RefPtr<Sprite> template_;
  ColoringMode mode_ = ColoringMode::Flat;
  Color startColor_ = kTransparent;
  std::optional<Lookups> lookups_;
  std::optional<Image> patternImage_;
  Color lastRegion_ = kBlack;
  PrivateProgram program_;
};

// A colouring page that colours the region under each touch.
class ColoringTouchNode : public ColoringNode {
 public:
  static ColoringTouchNode* create(const std::string& templatePath, const std::string& linePath) {
    return createObject<ColoringTouchNode>(templatePath, linePath);
  }
  ColoringTouchNode() { colorOnTouch(); }
};

}  // namespace game
