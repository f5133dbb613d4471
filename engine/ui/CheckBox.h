#pragma once

#include <functional>

#include "engine/ui/Control.h"

namespace engine {

class CheckBox : public Control {
 public:
  enum class EventType { SELECTED, UNSELECTED };
  using Callback = std::function<void(CheckBox* sender, EventType)>;

  // Null when the picture cannot be loaded.
  static CheckBox* create(const std::string& picture, const std::string& selectedPicture = "");

  bool isSelected() const { return selected_; }
  void setSelected(bool selected) { selected_ = selected; }
  // Hears the changes that the player makes, not those of setSelected().
  void setChangeCallback(Callback callback) { onChange_ = std::move(callback); }

 protected:
  Texture* standIn() const override { return selected_ ? secondPicture() : nullptr; }
  void onTapped() override;

 private:
  bool selected_ = false;
  Callback onChange_;
};

}  // namespace engine
