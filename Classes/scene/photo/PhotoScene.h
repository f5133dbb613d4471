/*
 * Declares the booth's scene, which owns its figures, effects, camera and panels as plain members
 * and hears the buttons for all of them.
 */
#pragma once

#include "Classes/scene/common/Activity.h"
#include "Classes/scene/common/VideoUnlock.h"
#include "Classes/scene/photo/PhotoCamera.h"
#include "Classes/scene/photo/PhotoEffects.h"
#include "Classes/scene/photo/PhotoFigures.h"
#include "Classes/scene/photo/PopUpPanel.h"
#include "engine/scene/Scene.h"

namespace game {

// The photo booth: the model poses with a friend, in a place and among effects of the player's choice.
class PhotoScene : public Activity<StudioLayer> {
 public:
  static Scene* scene() { return Scene::createAround(create()); }
  static PhotoScene* create() { return createObject<PhotoScene>(); }
  ~PhotoScene() override;
  bool init() override;
  void onExit() override;

 private:
  std::string music() const override;
  void onFirstEnter() override;
  void onButtonClick(Widget* sender, Widget::TouchEventType type) override;
  void onCheckBoxClick(CheckBox* sender, CheckBox::EventType type) override;

  void initButtons();

  bool initChooseModelWidget();
  bool onFriendPanelTouch();
  void showChooseModelWidget();
  void hideChooseModelWidget() { friendPanel.hide(); }
  void updateFriendBadge();
  void chooseFriend(int number);

  bool initChooseBgNode();
  void showBackgroundPanel();
  // Vanishes without the clip "out", unlike the hide() that follows a choice of background.
  void hideBackgroundPanel() { backgroundPanel.hideAtOnce(); }
  void chooseBackground(int number);

  void toggleParticleBar();
  void showHideButton() { playTimeline("open"); }
  void hideParticleButton() { playTimeline("close"); }
  // Cuts her last remark short.
  void remark(const std::string& voice);

  PhotoFigures figures_;
  PhotoEffects effects_;
  // PhotoCamera's constructor just stores the reference, so it can take a scene still under
  // construction; its set-up waits for init().
  PhotoCamera camera_{*this};
  VideoUnlock unlock_{*this};
  PopUpPanel friendPanel, backgroundPanel;
  // Follows the player's taps and not the short preview on entering.
  bool particleBarOpen = false;
  // The latest remark, kept so that the next one can stop it.
  SoundId voiceSoundId = kNoSound;
};

}  // namespace game
