/*
 * Builds check boxes and flips their state on a tap.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

CheckBox* CheckBox::create(const std::string& picture, const std::string& selectedPicture) {
  return createWith<CheckBox>([&](CheckBox& box) { return box.setPictures(picture, selectedPicture); });
}

void CheckBox::onTapped() {
  selected_ = !selected_;
  // The state has already changed here, so the callback may read or set it.
  if (const auto callback = onChange_) callback(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
}

}  // namespace engine
