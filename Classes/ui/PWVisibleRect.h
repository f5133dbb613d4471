#pragma once

#include <vector>

#include "Classes/util/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

// What a coordinate is measured from. Every placement takes one set of these for each axis.
enum BorderType {
  BORDER_NONE = 0,
  BORDER_DESIGN = 1,  // the corner of the design area, which lies centred on the screen
  BORDER_LEFT = 2,
  BORDER_RIGHT = 4,
  BORDER_TOP = 8,
  BORDER_BOTTOM = 16,
};

constexpr BorderType operator|(BorderType a, BorderType b) { return static_cast<BorderType>(+a | +b); }

// Fits the design area into a screen of any shape, and places nodes in it or along the screen's edges.
class PWVisibleRect {
 public:
  // Shows the whole design area as large as it fits, widened or heightened to the shape of the screen.
  static void setupVisibleRect(float designWidth, float designHeight);

  // From an edge, the coordinate is the gap between that edge and the nearer side of the unscaled node.
  static void setPosition(Node* node, Vec2 point, BorderType horizontal = BORDER_DESIGN,
                          BorderType vertical = BORDER_DESIGN);
  static void setPosition(Node* node, float x, float y, BorderType horizontal = BORDER_DESIGN,
                          BorderType vertical = BORDER_DESIGN);
  // The same for a bare point.
  static Vec2 getPosition(float x, float y, BorderType horizontal = BORDER_DESIGN, BorderType vertical = BORDER_DESIGN);
  static void getPosition(std::vector<Vec2>& points, BorderType horizontal, BorderType vertical);

  // These take a point of the design area. With an edge it keeps as far from the screen's edge as from the area's.
  static Vec2 getPositionAdapted(Vec2 point, BorderType horizontal = BORDER_DESIGN,
                                 BorderType vertical = BORDER_DESIGN);
  static void getPositionAdapted(std::vector<Vec2>& points, BorderType horizontal, BorderType vertical);
  static void setPositionAdapted(Node* node, Vec2 point, BorderType horizontal = BORDER_DESIGN,
                                 BorderType vertical = BORDER_DESIGN);
  static void setPositionAdapted(Node* node, float x, float y, BorderType horizontal = BORDER_DESIGN,
                                 BorderType vertical = BORDER_DESIGN);
  static Rect getRectAdapted(const Rect& rect, BorderType horizontal, BorderType vertical);
  static Rect getRectAdapted(float x, float y, float width, float height, BorderType horizontal, BorderType vertical);
  static void getRectAdapted(std::vector<Rect>& rects, BorderType horizontal, BorderType vertical);

  static Size getFrameSize() { return frameSize_; }
  static Size getDesignSize() { return designSize_; }
  static Size getRealDesignSize() { return realDesignSize_; }
  // Where the design area's lower left corner lies on the screen.
  static Vec2 getDesignOffset() { return (realDesignSize_.extent() - designSize_.extent()) * 0.5f; }
  // Points per pixel.
  static float getRealDesignScale() { return realDesignScale_; }
  static Vec2 getDesignCenter() { return designSize_.center(); }
  static Vec2 getCenterOfScene();
  // The positions that keep the unscaled node on the screen: the lowest as the origin, the highest as the size.
  static Rect getMoveRect(const Node* node);

 private:
  static inline Size frameSize_, designSize_, realDesignSize_;
  static inline float realDesignScale_ = 1;
};

}  // namespace game
