#pragma once

#include "Classes/scene/photo/PopUpPanel.h"
#include "Classes/ui/StudioLayer.h"
#include "engine/scene/RenderTexture.h"

namespace game {

// Photographs a scene's background and content, saves the photo, shows it on a card and mails that card.
// It is a member of the scene, whose handler hears the card's buttons "btn_mail" and "show_frame_close".
class PhotoCamera {
 public:
  explicit PhotoCamera(StudioLayer& scene) : scene_(scene) {}
  // False when the card's layout is bad.
  bool initPhotoShowWidget();

  // The photo follows once the storage permission is granted.
  void takePhoto();
  void hidePhotoPanel() { photoPanel.hide(); }
  void sendeMail();

 private:
  void addMailButton(const Node& placeHolder);
  void saveImage();
  void showTakenPhoto(const RenderTexture& picture);
  void setButtonsVisible(bool visible);

  StudioLayer& scene_;
  PopUpPanel photoPanel;
  RefPtr<Node> card_, window_, mailButton, photoPanelCloseButton;
  bool takingPhoto = false;
};

}  // namespace game
