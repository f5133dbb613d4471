#pragma once

#include <string>

#include "Classes/ui/JTLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Timeline.h"

namespace game {

// A layer with a layout file in its UI layer, whose buttons and check boxes call its handlers and play their sounds.
// A layout that cannot be loaded leaves the layer usable, without root or timeline.
class StudioLayer : public JTLayer {
 public:
  // Shows the layout as it is drawn up, with nothing bound.
  static StudioLayer* create(const std::string& path);
  bool initWithFile(const std::string& path);
  // Fits the layout to the screen, binds its controls and keeps its timeline.
  static StudioLayer* createWithCSB(const std::string& path);
  bool initWithCSBFile(const std::string& path);

  Widget* getRoot() const { return root_; }
  Timeline* getActionTimeLine() const { return timeline_; }
  // Plays one of the layout's animations, if there is a layout.
  void playTimeline(const std::string& name, bool loop = false);

  // A picture centred behind everything. A later call exchanges the picture.
  void setBackground(const std::string& path);
  Sprite* getBackground() const { return background_; }

  // These bind every control in the node's tree to the callback or, without one, to this layer.
  void setClickForBtns(Node* node, Widget::TouchCallback callback = nullptr);
  void setClickForCheckBoxs(Node* node, CheckBox::Callback callback = nullptr);
  // Binds only the buttons that are the node's own children.
  static void setBtnClickCall(Node* node, const Widget::TouchCallback& callback);
  // Makes a check box the sound switch; selected means silent. It sounds as its layout says, or with the given file.
  void setMusicClick(const std::string& checkBoxName);
  void setMusicClick(const std::string& checkBoxName, const std::string& soundPath);
  // While set, these are called in place of onButtonClick and onCheckBoxClick.
  void setButtonCallback(Widget::TouchCallback callback) { buttonCallback_ = std::move(callback); }
  void setCheckBoxCallback(CheckBox::Callback callback) { checkBoxCallback_ = std::move(callback); }

  // Plays the sound that the layout gives to the widget, unless sound is off.
  static void playEffectByNode(Node* widget);

  // The first node of that name under `root`, which counts too; null unless it is a T. If it is also a widget it takes
  // the callback.
  template <class T = Node>
  static T* findViewByName(Node* root, const std::string& name, const Widget::TouchCallback& callback = nullptr) {
    T* view = root ? root->findByName<T>(name) : nullptr;
    if (auto* widget = dynamic_cast<Widget*>(view); widget && callback) widget->setTouchCallback(callback);
    return view;
  }

 protected:
  // What the bound controls call: a handler, then the control's sound. A button sounds only when it is released.
  virtual void onClick(Widget* sender, Widget::TouchEventType type);
  virtual void onCBClick(CheckBox* sender, CheckBox::EventType type);
  // The handlers that a screen overrides.
  virtual void onButtonClick(Widget* sender, Widget::TouchEventType type);
  virtual void onCheckBoxClick(CheckBox* sender, CheckBox::EventType type);

 private:
  void bindMusicSwitch(const std::string& checkBoxName, std::function<void(CheckBox*)> playSound);

  Widget::TouchCallback buttonCallback_;
  CheckBox::Callback checkBoxCallback_;
  RefPtr<Widget> root_;
  RefPtr<Sprite> background_;
  RefPtr<Timeline> timeline_;
};

}  // namespace game
