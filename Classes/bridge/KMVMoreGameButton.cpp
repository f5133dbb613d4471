/*
 * Shows a button with pictures supplied by KMVMoreGameManager and reports clicks through a
 * callback. Creation hides it, makes it the manager's delegate and asks for a refresh; initButton
 * then runs as an action, and again whenever downloads finish, until the pictures are there. The
 * normal form must first be placed with showButton(parent, bannerRoom), and a timer changes its
 * icon. The position in the icon list is shared by all buttons.
 */
#include "Classes/bridge/KMVMoreGameButton.h"

#include <cstdio>

#include "Classes/bridge/KMVInternalLibManager.h"
#include "Classes/util/Callback.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr Size kSmallButtonSize{90, 96};
constexpr Size kButtonSize{103, 142};
constexpr Size kIconSize{160, 160};
// The height of the icon's centre in the host's button picture.
constexpr float kIconHeight = 176;
constexpr int kZOrder = 9999;

constexpr float kIconSeconds = 7;
constexpr float kIconPopSeconds = 0.2f;
constexpr float kUnfoldSeconds = 0.3f;

constexpr float kSideMargin = 18;
// In the device's density-independent pixels, as banners are measured.
constexpr float kBottomMargin = 10;
constexpr float kTabletBannerRoom = 100;
constexpr float kLandscapeBannerRoom = 92;
constexpr float kPortraitBannerRoom = 60;

// Shared, so that a new button goes on where the last one stopped. Icon 0 is the one that a button starts with.
size_t nextIcon = 1;

KMVMoreGameManager& manager() { return *KMVMoreGameManager::getInstance(); }

Size orDefault(Size size, Size fallback) { return size == Size() ? fallback : size; }

}  // namespace

KMVMoreGameButton* KMVMoreGameButton::create(bool small) {
  return createWith<KMVMoreGameButton>([small](KMVMoreGameButton& button) {
    // Must be set before init, which decides by it whether the icon timer runs.
    button.small_ = small;
    return button.init();
  });
}

// Keeps the manager from calling a button that is gone.
KMVMoreGameButton::~KMVMoreGameButton() { manager().delegate = nullptr; }

bool KMVMoreGameButton::init() {
  setVisible(false);
  // Zero sizes fill in the defaults, which must be there before initButton scales to them.
  setSmallButtonSize({});
  setButtonSize({});
  setIconSize({});
  updateButtonInfo();
  if (!small_) timers().every("changeIcon", kIconSeconds, [this](float seconds) { changeIcon(seconds); });
  return true;
}

void KMVMoreGameButton::updateButtonInfo() {
  // Registered before the refresh, so that an answer to it can reach this button.
  manager().delegate = this;
  manager().refresh();

  TouchListener* listener = addTouchListener();
  listener->swallows = true;
  listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
  listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
  listener->onCancelled = [this](const Touch&) { tint(kWhite); };

  initButtonLater();
}

void KMVMoreGameButton::downloadImagesFinished() {
  std::puts("downloadImagesFinished");
  initButtonLater();
}

// By the time an action runs, the button has been placed and is on stage.
void KMVMoreGameButton::initButtonLater() {
  runAction(act::after(0, [this] { initButton(); }));
}

void KMVMoreGameButton::initButton() {
  // Giving up here is harmless: the button stays hidden, and downloadImagesFinished tries again.
  if (!hasImages() || !setPicture(small_ ? manager().getSmallButtonImagePath() : manager().getButtonImagePath()))
    return;
  // Comes after setPicture because the scale depends on the new picture's size.
  setScaleXY(scaleToFill(small_ ? smallButtonSize_ : buttonSize_));
  if (small_) return showButton();

  // On a later run only the picture changes; building the mask again would stack a second icon on
  // the first.
  if (icon_) {
    icon_->setPicture(manager().getFirstAppIconPath());
  } else {
    icon_ = Sprite::create(manager().getFirstAppIconPath());
    if (!icon_) return;
    Sprite* stencil = Sprite::create("moregames/moregame_mask.png");
    verify(stencil != nullptr, "Can not find moregames/moregame_mask.png");
    ClippingNode* mask = ClippingNode::create(stencil);
    mask->addChild(icon_);
    // In the button picture's own unscaled units, so the icon keeps its place when the button is
    // scaled.
    mask->setPosition({getContentSize().width / 2, kIconHeight});
    addChild(mask);
  }
  showButton();
}

void KMVMoreGameButton::showButton() {
  // Position (0, 0) counts as not placed yet. The small form is exempt, as its owner may place it
  // anywhere.
  const bool placed = getPosition() != Vec2(0, 0);
  // Plays the entrance once, however often initButton runs.
  if (shown_ || !(small_ || placed)) return;
  shown_ = true;
  setVisible(true);

  if (small_) {
    setScale(0);
    setRotation(-180);
    runAction(
        act::sequence({act::rotateTo(kUnfoldSeconds, 0), act::scaleTo(kUnfoldSeconds, scaleToFill(smallButtonSize_))}));
  } else {
    icon_->setScale(0);
    runAction(act::after(0, [this] { icon_->runAction(act::scaleTo(kIconPopSeconds, iconScale(), Ease::BackInOut)); }));
  }
}

void KMVMoreGameButton::showButton(Node* parent, bool bannerRoom) {
  const Size margin = getMarginSize(bannerRoom);
  // In a parent 640 wide, the default size puts the centre at 640 - 18 - 51.5 = 570.5. The
  // position is set before addChild, so the button counts as placed when its first action runs.
  // Calling this again only moves it.
  setPosition(
      {parent->getContentSize().width - margin.width - buttonSize_.width / 2, margin.height + buttonSize_.height / 2});
  if (!getParent()) parent->addChild(this, kZOrder);
}

// The room is turned into pixels by the density, then into design units. In portrait with a
// banner, density 3 and a 1920-pixel-high frame showing 960 units, it is 60 * 3 * 0.5 = 90. A
// tablet's room applies in either orientation.
Size KMVMoreGameButton::getMarginSize(bool bannerRoom) const {
  KMVInternalLibManager* device = KMVInternalLibManager::getInstance();
  float room = kBottomMargin;
  if (bannerRoom)
    room = device->isTablet() ? kTabletBannerRoom : isLandscape() ? kLandscapeBannerRoom : kPortraitBannerRoom;
  const float pointsPerPixel = visibleSize().height / director().getFrameSize().height;
  return {kSideMargin, room * device->densityScale() * pointsPerPixel};
}

bool KMVMoreGameButton::isLandscape() const {
  return director().getFrameSize().width > director().getFrameSize().height;
}

void KMVMoreGameButton::setButtonSize(Size size) { buttonSize_ = orDefault(size, kButtonSize); }
void KMVMoreGameButton::setSmallButtonSize(Size size) { smallButtonSize_ = orDefault(size, kSmallButtonSize); }
void KMVMoreGameButton::setIconSize(Size size) { iconSize_ = orDefault(size, kIconSize); }

void KMVMoreGameButton::changeIcon(float) {
  if (!icon_) return;
  const std::vector<std::string> paths = manager().getIconsPath();
  // Also covers a list that has become shorter since the last change. Three icons run 1, 2, 0, 1.
  if (nextIcon >= paths.size()) nextIcon = 0;
  const std::string path = paths.empty() || paths[nextIcon].empty() ? manager().getFirstAppIconPath() : paths[nextIcon];
  // Moves on even if the picture cannot be used, so one bad path does not hold up the rest.
  ++nextIcon;

  if (path.empty() || !icon_->setPicture(path)) return;
  // Pictures may differ in width, so the scale is worked out again for each.
  icon_->setScale(iconScale());
  icon_->setVisible(true);
  icon_->setOpacity(255);
}

bool KMVMoreGameButton::onTouchBegan(const Touch& touch) {
  if (!isUnder(touch)) return false;
  tint(kGray);
  return true;
}

void KMVMoreGameButton::onTouchEnded(const Touch& touch) {
  if (!hasImages()) return;
  // Letting go outside the button clicks nothing but still removes the grey.
  if (isUnder(touch)) callIfSet(clickCall_, this);
  tint(kWhite);
}

bool KMVMoreGameButton::isUnder(const Touch& touch) const {
  // The bounding box is in the parent's coordinates, so the touch is converted to those, not to
  // the button's own.
  return getParent() && getBoundingBox().contains(getParent()->convertToNodeSpace(touch.location));
}

bool KMVMoreGameButton::hasImages() const {
  if (small_) return !manager().getSmallButtonImagePath().empty();
  return !manager().getFirstAppIconPath().empty() && !manager().getButtonImagePath().empty();
}

void KMVMoreGameButton::tint(Color color) {
  setColor(color);
  if (icon_) icon_->setColor(color);
}

// Scales each axis on its own, so the picture fills the size exactly even if its proportions
// change.
Vec2 KMVMoreGameButton::scaleToFill(Size size) const { return size.extent() / getContentSize().extent(); }

// Fits the width and keeps the proportions: an icon 320 wide gets 160 / 320 = 0.5. Needs icon_ to
// be set.
float KMVMoreGameButton::iconScale() const { return iconSize_.width / icon_->getContentSize().width; }

}  // namespace game
