#pragma once

#include <optional>

#include "Classes/util/Prelude.h"
#include "engine/ui/Layout.h"

namespace game {

// Brings a hidden layout on and off by its clips "in" and "out". The latest wish holds, however fast they come.
class PopUpPanel {
 public:
  PopUpPanel() = default;
  explicit PopUpPanel(Layout* layout) : layout_(layout) {}

  // False when the layout could not be loaded; nothing else may be called then.
  explicit operator bool() const { return layout_; }
  Layout* layout() const { return layout_; }
  template <class T = Node>
  T* find(const std::string& name) const {
    return layout_->findByName<T>(name);
  }

  // False from the moment it starts to leave.
  bool isOpen() const { return open_; }
  // Given a delay, it goes on to its clip "standby" after that.
  void show(std::optional<float> standbyDelay = {});
  void playStandby() const { layout_->getTimeline()->play("standby", true); }
  void hide();
  void hideAtOnce();

 private:
  RefPtr<Layout> layout_;
  bool open_ = false;
};

}  // namespace game
