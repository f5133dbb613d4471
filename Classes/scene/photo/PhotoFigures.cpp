/*
 * Puts the dressed model and her friend on the stage and lets the player drag them. The model gets
 * a touch listener whose callbacks move her and put her back within limits on release; the friend
 * is an HBSprite that is given its limits and left to handle its own touches. Either may fail to
 * load without stopping the other.
 */
#include "Classes/scene/photo/PhotoFigures.h"

#include "Classes/scene/common/DressedModel.h"
#include "Classes/scene/common/Props.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

// She is held by her upper half.
constexpr Rect kModelGrip{{-100, 0}, {200, 400}};
constexpr Vec2 kFriendPoint{150, 464};
constexpr int kFriendZ = 50;
constexpr Vec2 kSparkleAboveMiddle{0, 200};
constexpr float kSparkleSeconds = 1;

// How far each may be left beyond the edges of the screen.
constexpr float kBeyondSides = 200;
constexpr float kModelBeyondTop = 300, kModelBeyondBottom = 350, kFriendBeyondEnds = 400;

std::string friendPicture(int number) { return format("content/show/people_%d.png", number); }

}  // namespace

// A stored model goes on to other scenes, where she must stand still.
PhotoFigures::~PhotoFigures() {
  // The callbacks are bound to this object, so they must not outlive it.
  if (model) model->removeTouchListener(modelTouchListener);
}

void PhotoFigures::initModel(Node& stage) {
  model = addDressedModel(stage);
  if (model) letModelBeDragged();
  addFriend(stage);
}

void PhotoFigures::letModelBeDragged() {
  // The order is top, bottom, left, right. These limits come into play in onModelTouchEnded(), not
  // during the drag.
  setAdjustPosOffset(kModelBeyondTop, kModelBeyondBottom, kBeyondSides, kBeyondSides);
  setNeedAdjustPostion(true);
  modelTouchListener = model->addTouchListener();
  // A touch that the model accepts does not go on to what lies beneath her.
  modelTouchListener->swallows = true;
  modelTouchListener->onBegan = std::bind_front(&PhotoFigures::onModelTouchBegan, this);
  modelTouchListener->onMoved = std::bind_front(&PhotoFigures::onModelTouchMoved, this);
  modelTouchListener->onEnded = std::bind_front(&PhotoFigures::onModelTouchEnded, this);
}

bool PhotoFigures::onModelTouchBegan(const Touch& touch) const {
  // The touch is converted to her own coordinates, so the grip travels with her: it reaches 100 to
  // either side of her origin and 400 up. Elsewhere the touch is refused and stays free for
  // others.
  return kModelGrip.contains(model->convertToNodeSpace(touch.location));
}

void PhotoFigures::onModelTouchMoved(const Touch& touch) { model->setPosition(model->getPosition() + touch.delta()); }

void PhotoFigures::onModelTouchEnded(const Touch&) { putBack(*model, visibleSize()); }

void PhotoFigures::addFriend(Node& stage) {
  friendSprite = HBSprite::create(friendPicture(0));
  if (!friendSprite) return;
  friendSprite->setPosition(designPoint(kFriendPoint));
  friendSprite->setAdjustPosOffset(kFriendBeyondEnds, kFriendBeyondEnds, kBeyondSides, kBeyondSides);
  friendSprite->setNeedAdjustPostion(true);
  friendSprite->setPixelAble(true);
  stage.addChild(friendSprite, kFriendZ);
}

void PhotoFigures::changeOtherModel(int number) {
  if (!verify(friendSprite, "The other model is nullptr")) return;
  friendSprite->setTextureAndImage(friendPicture(number));
  // Measured after the change of picture, since the new one may differ in size. For a picture of
  // 400 by 800 the sparkle sits at (200, 600).
  const Vec2 chest = friendSprite->getContentSize().center() + kSparkleAboveMiddle;
  addParticle(friendSprite, "particle/photo_prince.plist", chest, 0, kSparkleSeconds);
}

}  // namespace game
