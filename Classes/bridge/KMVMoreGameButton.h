#pragma once

#include "Classes/bridge/KMVMoreGameManager.h"
#include "Classes/util/Prelude.h"
#include "engine/scene/Sprite.h"

namespace game {

// The corner button that leads to the host's page of other games. It stays hidden until the host has its pictures.
// The normal form frames an icon that changes every few seconds; the small form is one picture.
class KMVMoreGameButton : public Sprite, public KMVMoreGameDelegate {
 public:
  using ClickCall = std::function<void(KMVMoreGameButton*)>;

  static KMVMoreGameButton* create(bool small);
  ~KMVMoreGameButton() override;
  bool init() override;

  // Puts the button into the parent's lower right corner, above the banner's place if asked.
  void showButton(Node* parent, bool bannerRoom);
  void setClickCall(ClickCall call) { clickCall_ = std::move(call); }

  Size getMarginSize(bool bannerRoom) const;
  bool isLandscape() const;

  // A zero size stands for the default.
  Size getButtonSize() const { return buttonSize_; }
  Size getSmallButtonSize() const { return smallButtonSize_; }
  void setButtonSize(Size size);
  void setSmallButtonSize(Size size);
  void setIconSize(Size size);

  void downloadImagesFinished() override;

  // Timer slots for ornaments that this button does without.
  void showParticleEffect(float /*seconds*/) {}
  void repeatFunc(float /*seconds*/) {}

 private:
  void updateButtonInfo();
  void initButtonLater();
  void initButton();
  void showButton();
  void changeIcon(float seconds);

  bool onTouchBegan(const Touch& touch);
  void onTouchEnded(const Touch& touch);
  bool isUnder(const Touch& touch) const;
  bool hasImages() const;
  void tint(Color color);

  Vec2 scaleToFill(Size size) const;
  float iconScale() const;

  bool small_ = false;
  bool shown_ = false;
  ClickCall clickCall_;
  RefPtr<Sprite> icon_;
  Size smallButtonSize_, buttonSize_, iconSize_;
};

}  // namespace game
