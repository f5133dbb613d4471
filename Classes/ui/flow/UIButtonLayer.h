#pragma once

#include "Classes/ui/StudioLayer.h"

namespace game {

// The buttons that the map and every activity share: a fold-out list (home, map, more games, rate) and the sound
// switch.
class UIButtonLayer : public StudioLayer {
 public:
  using Delegate = std::function<bool(Widget* sender, Widget::TouchEventType)>;

  static UIButtonLayer* create(const std::string& layoutFile, bool unused = true) {
    return createObject<UIButtonLayer>(layoutFile, unused);
  }
  bool init(const std::string& layoutFile, bool);

  void setMapBtnVisable(bool visible);
  // The delegate hears of every button that is released, after the button has done its work.
  void setDelegate(Delegate delegate) { delegate_ = std::move(delegate); }

  // "in", "open", "close" or "out".
  void playUIAction(const std::string& animation, bool loop = false) { playTimeline(animation, loop); }
  // Comes in with the list open, so that the player sees what it holds, and then folds it.
  void playEnterAction();
  void playRewardBtnAnimate();

 protected:
  void onButtonClick(Widget* sender, Widget::TouchEventType type) override;
  void onCheckBoxClick(CheckBox* sender, CheckBox::EventType type) override;

 private:
  Delegate delegate_;
};

}  // namespace game
