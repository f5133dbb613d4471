#pragma once

#include "Classes/ui/touch/PixelTest.h"
#include "Classes/ui/touch/TargetingSprite.h"

namespace game {

// A picture to tap, hold and drag: the tools and game pieces of the scenes. It swallows the touches that begin on it.
class HBSprite : public TargetingSprite, public PutBack {
 public:
  enum class TouchEventType {
    BEGAN,
    CLICK,       // shortly after a touch began, if it is over by then and the sprite has hardly moved
    LONG_TOUCH,  // the finger is still down, whether it has moved or not
    MOVED,
    ENDED,  // followed by one of the next two, and those by the rectangle's RELEASE
    ENDED_INSIDE,
    ENDED_OUTSIDE,
    CANCELED,
  };
  // The touch is null for CLICK and LONG_TOUCH.
  using TouchCallback = std::function<void(HBSprite*, TouchEventType, const Touch*)>;
  using RectCallback = std::function<void(HBSprite*, int rectId, RectEventType)>;

  // Null when the picture cannot be loaded.
  static HBSprite* create(const std::string& path) { return createObject<HBSprite>(path); }
  bool init(const std::string& path);

  void setTouchEventCallBack(TouchCallback callback) { touchCallback_ = std::move(callback); }
  void setRectEventCallBack(RectCallback callback) { rectCallback_ = std::move(callback); }

  // A place that the owner wants to remember, such as where the tool rests.
  Vec2 getOriginPos() const { return originPos_; }
  void setOriginPos(Vec2 position) { originPos_ = position; }

  // In pixel mode only the solid parts of the picture take a touch, which never is a CLICK.
  bool getPixelAble() const { return pixelAble_; }
  void setPixelAble(bool pixelAble) { pixelAble_ = pixelAble; }
  // Shows another picture, which in pixel mode also becomes the one that is tested.
  void setTextureAndImage(const std::string& path);
  bool initImageData(const std::string& path) { return pixels_.load(path); }
  bool isTouchInImage(Vec2 local) const { return pixels_.hits(local); }

  float getCloseDistance() const { return closeDistance_; }
  void setCloseDistance(float distance) { closeDistance_ = distance; }
  // The first rectangle whose centre is close to that of the sprite's bounding box, or kNoRect.
  int isContainRect() const;
  using TargetingSprite::isContainRect;

  void adjustPostion() { putBack(*this, screenSize_); }

 private:
  static constexpr uint8_t kLeastSolidAlpha = 16;

  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  void touchCanceled(const Touch& touch);
  void finishTouch();
  void longTouchCall() { send(TouchEventType::LONG_TOUCH); }
  void clickCall();
  void checkRectCloseEvent();
  void send(TouchEventType type, const Touch* touch = nullptr);
  void sendRectEvent(int id, RectEventType type) override;

  TouchCallback touchCallback_;
  RectCallback rectCallback_;
  LongPress longPress_{*this};
  PixelTest pixels_{kLeastSolidAlpha};
  Size screenSize_;
  Vec2 originPos_{0, 0}, startPosition_{0, 0};
  float closeDistance_ = 50;
  std::optional<int> nearId_;
  bool pixelAble_ = false, touchFinished_ = false;
};

}  // namespace game
