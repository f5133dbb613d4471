/*
 * Colours a page by drawing its template through lookups that are indexed by region code. After
 * init has built the sprites, canvas and lookups and read the template's pixels, coloring finds
 * the code under a touch, writes that code's colours and captures the whole template into the
 * canvas again. Regions coloured earlier reappear because their entries stay in the lookups. The
 * lookups have to exist before uploadRenderPara, which dereferences them.
 */
#include "Classes/depends/component/scribble/ColoringNode.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "Classes/depends/component/scribble/ScribbleShaders.h"
#include "Classes/depends/component/scribble/ScribbleUtil.h"

namespace game {
namespace {

using ColoringArea = ColoringNode::ColoringArea;
using ColoringMode = ColoringNode::ColoringMode;

constexpr int kCanvasZ = 0;
constexpr int kLineArtZ = 2;
constexpr Color kGradientEnd = kTransparent;

// Red says that the colour changes from left to right, green from top to bottom.
Color lookupValue(ColoringMode mode) {
  // Horizontal gives (255, 0, 0), Vertical (0, 255, 0), Diagonal (255, 255, 0) and Flat (0, 0, 0).
  const auto flag = [&](ColoringMode axis) -> uint8_t {
    return mode == axis || mode == ColoringMode::Diagonal ? 255 : 0;
  };
  return {flag(ColoringMode::Horizontal), flag(ColoringMode::Vertical), 0};
}

// Alpha decides before the other channels, so getShapeBounds walks the transparent colours first
// and the most opaque ones last.
struct AlphaFirst {
  bool operator()(Color one, Color other) const {
    return std::tie(one.a, one.b, one.g, one.r) < std::tie(other.a, other.b, other.g, other.r);
  }
};

std::map<Color, ColoringArea, AlphaFirst> measureRegions(const Image& image) {
  std::map<Color, ColoringArea, AlphaFirst> areas;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      ColoringArea& area = areas.try_emplace(image.at(x, y), ColoringArea{x, x, y, y}).first->second;
      // Rows are visited downwards, so the first row seen stays the top and the present one is the
      // bottom. Pixels (2, 1), (5, 1) and (3, 4) of one colour give left 2, right 5, top 1, bottom
      // 4.
      area = {std::min(area.left, x), std::max(area.right, x), area.top, y};
    }
  }
  return areas;
}

}  // namespace

bool ColoringNode::init(const std::string& templatePath, const std::string& linePath) {
  setTemplate(Sprite::create(templatePath));
  if (!template_) return false;
  lineArt_ = Sprite::create(linePath);
  if (!lineArt_) return false;

  const Size size = template_->getContentSize();
  setContentSize(size);
  // The template is placed but, unlike the line art, not added as a child: it gets onto the page
  // through the capture in drawTemplate.
  template_->setPosition(size.center());
  lineArt_->setPosition(size.center());
  addChild(lineArt_, kLineArtZ);

  initCanvas(size);
  if (!canvas_) return false;
  initRenderPara();
  uploadRenderPara();
  initPattern(templatePath);
  return true;
}

void ColoringNode::initCanvas(Size size) {
  canvas_ = RenderTexture::create(size);
  if (!canvas_) return;
  canvas_->setPosition(size.center());
  addChild(canvas_, kCanvasZ);
}

void ColoringNode::initRenderPara() { lookups_.emplace(); }

void ColoringNode::uploadRenderPara() {
  setLookups(kTransparent);
  setBrushShader();
  program_.setTexture("s_texture_color", lookups_->start.getTexture());
  program_.setTexture("s_texture_color_end", lookups_->end.getTexture());
  program_.setTexture("s_texture_color_model", lookups_->mode.getTexture());
}

void ColoringNode::setBrushShader() {
  if (!template_ || !program_.load("Coloring.frag", Program::kSpriteVertexShader, Coloring_frag, template_)) return;
  // Every region is drawn again at each tap; blended, a translucent one would thicken each time.
  template_->setBlend(kBlendReplace);
}

void ColoringNode::initPattern(const std::string& path) { setPatternImage(Image::load(path)); }

void ColoringNode::setPatternImage(std::optional<Image> image) {
  patternImage_ = std::move(image);
  // An empty image leaves the program's textures as they were; it is the missing patternImage_
  // that makes coloring refuse.
  if (!patternImage_) return;
  program_.setPicture("s_texture_shape", "v_texture_shape_size", template_);
  program_.setTexture("s_texture_shape_bounds", getShapeBounds(*patternImage_));
}

RefPtr<Texture> ColoringNode::getShapeBounds(const Image& image) {
  // Positions are below the size, so the result is at most 254 and fits a byte. In an image 200
  // wide, column 50 becomes 63 and the last column, 199, becomes 253.
  const auto fraction = [](int position, int size) { return static_cast<uint8_t>(position * 255 / size); };
  RegionLookup bounds;
  for (const auto& [code, area] : measureRegions(image)) {
    bounds.set(code, {fraction(area.left, image.width()), fraction(area.right, image.width()),
                      fraction(area.top, image.height()), fraction(area.bottom, image.height())});
  }
  return bounds.getTexture();
}

bool ColoringNode::touchedInsideLineframe(Vec2 point) const {
  if (!patternImage_) return false;
  if (!ignoresOutside_) return true;
  const auto colorAt = [&](Vec2 local) { return ScribbleUtil::getInstance()->getColor(*patternImage_, local); };
  const Color touched = colorAt(convertToNodeSpace(point));
  const auto [width, height] = patternImage_->size();
  const Vec2 corners[] = {{0, height}, {0, 0}, {width, height}, {width, 0}};
  return std::ranges::none_of(corners, [&](Vec2 corner) { return colorAt(corner) == touched; });
}

bool ColoringNode::coloring(Vec2 point) {
  // touchedInsideLineframe has to come first: it answers false without an image, even when the
  // outside is allowed, so patternImage_ can be dereferenced below.
  if (!touchedInsideLineframe(point) || !containsWorldPoint(point) || !program_.isLoaded()) return false;
  const Color code = ScribbleUtil::getInstance()->getColor(*patternImage_, convertToNodeSpace(point));
  // Red and green alone make up a code. As lastRegion_ starts black, a pixel with neither, such as
  // a black outline, is refused until some region has been coloured.
  if (code.r == lastRegion_.r && code.g == lastRegion_.g) return false;
  lastRegion_ = code;

  lookups_->start.set(code, startColor_);
  lookups_->end.set(code, mode_ == ColoringMode::Flat ? startColor_ : kGradientEnd);
  lookups_->mode.set(code, lookupValue(mode_));
  drawTemplate();
  return true;
}

void ColoringNode::drawTemplate() {
  // A mix of two regions' codes could be the code of a third.
  template_->getTexture()->setFilter(Texture::Filter::Nearest);
  template_->getTexture()->setRepeating(false);
  canvas_->capture(template_);
}

// The lookups have to turn white along with the canvas, or the next drawTemplate would bring the
// old colours back.
void ColoringNode::reset() {
  canvas_->clear(kWhite);
  setLookups(kWhite);
}

void ColoringNode::setLookups(Color color) {
  lookups_->start.setAll(color);
  lookups_->end.setAll(color);
  lookups_->mode.setAll(kWhite);
}

void ColoringNode::colorOnTouch() {
  TouchListener* listener = addTouchListener();
  listener->swallows = true;
  // The listener gets coloring's own answer, so a touch that colours nothing is reported as not
  // taken.
  listener->onBegan = [this](const Touch& touch) { return coloring(touch.location); };
}

}  // namespace game
