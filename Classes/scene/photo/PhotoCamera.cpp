/*
 * Takes a picture of the scene and presents it on a card that can be mailed. initPhotoShowWidget()
 * must succeed first, because the later steps use the window and buttons it finds. After that,
 * takePhoto() asks for permission, saveImage() captures the scene and hands the picture to the
 * album, and after a short delay showTakenPhoto() puts it in the card's window and opens the card.
 * The flag takingPhoto blocks further shots between capture and card, and sendeMail() works while
 * the card is open.
 */
#include "Classes/scene/photo/PhotoCamera.h"

#include "Classes/component/depends/GameHelper.h"
#include "Classes/component/depends/UtilSet.h"
#include "Classes/scene/common/Photos.h"
#include "Classes/scene/common/Props.h"
#include "Classes/scene/common/Sounds.h"
#include "Classes/ui/Capture.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr float kDevelopingSeconds = 0.2f, kStandbyDelay = 0.3f;
constexpr float kMailPulseScale = 1.2f, kMailPulseSeconds = 0.85f;
constexpr const char* kPhotoName = "RenderSprite";

constexpr const char* kMailSubject = "Brizzo! The Zorbellas Pool Party Summer Fun!";
constexpr const char* kMailText =
    "Hey, my dear friend,Welcome to the Zorbellas Summer Pool Party. So many top models joined the party. We have so "
    "much fun here! I had never seen so much hot and beautiful top models in my life! They’re so sweet and cool! My "
    "dream came true! In this pool party, I tried tons of luxury cosmetic, dressed up like the top model look with the "
    "latest fashion trend! And I had an amazing experience as a bikini designer! I use different kinds of luxury "
    "fabrics with sequins, pearls and other accessories to create my bikini for the models! They all loved my design "
    "and I was so proud of it! You guess what?! I played the waterballoon fight with the top models! You could see my "
    "selfie on the social media and share my happiness. Wow, you won’t miss that great opportunity! Let’s get "
    "surprises here and write down all the amazing memory in this summer! Don’t hesitate to join it with me. It’s FREE "
    "now!";

}  // namespace

bool PhotoCamera::initPhotoShowWidget() {
  photoPanel = PopUpPanel(addPhotoFrame(scene_));
  if (!photoPanel) return false;
  card_ = photoPanel.find("show4_abs");
  window_ = photoPanel.find("show_Panel");
  photoPanelCloseButton = photoPanel.find("show_frame_close");
  const Node* placeHolder = photoPanel.find("btn_mail");
  if (!card_ || !window_ || !photoPanelCloseButton || !placeHolder) return false;
  addMailButton(*placeHolder);
  return true;
}

void PhotoCamera::addMailButton(const Node& placeHolder) {
  Layout* panel = photoPanel.layout();
  mailButton = orBlank(Button::create("ui/studio_ui/show/mail.png"));
  mailButton->setName("btn_mail");
  // The layout's own "btn_mail" lends its height alone; across, the button stands in the middle of
  // the screen. That point is in world coordinates, so it is converted for the panel, which
  // becomes the parent.
  mailButton->setPosition(
      panel->convertToNodeSpace({visibleSize().width / 2, placeHolder.getWorldBounds().center().y}));
  mailButton->runAction(pulse(1, kMailPulseSeconds, kMailPulseSeconds, kMailPulseScale));
  scene_.setClickForBtns(mailButton);
  panel->addChild(mailButton);
}

void PhotoCamera::takePhoto() {
  requestPhotoPermission(scene_, kBoothPhotographer, [this] { saveImage(); });
}

void PhotoCamera::saveImage() {
  // A second tap within the 0.2 seconds before the card appears is dropped here.
  if (takingPhoto) return;
  playSound("sound/model/photo/photo_take.mp3");
  const RefPtr<RenderTexture> picture =
      UtilSet::captureScreen({scene_.getBgLayer(), scene_.getContentLayer()}, window_->getContentSize());
  // Added after the capture, so that the particles are not in the picture.
  scene_.addToContentLayer(createParticle("particle/photo_photo.plist"), kTopmostZ);
  GameHelper::saveToPhotoAlbum(picture);
  if (!picture) return;
  takingPhoto = true;
  // The lambda holds its own reference to the picture, which keeps it alive until the card is
  // shown.
  scene_.runAction(act::after(kDevelopingSeconds, [this, picture] { showTakenPhoto(*picture); }));
}

void PhotoCamera::showTakenPhoto(const RenderTexture& picture) {
  // A later photo reuses the sprite of the first, so that sprites do not pile up in the window.
  if (auto* earlier = window_->findByName<Sprite>(kPhotoName)) {
    earlier->setTexture(picture.getTexture());
  } else {
    Sprite* photo = createUprightSprite(picture);
    photo->setName(kPhotoName);
    photo->setPosition(window_->getContentSize().center());
    window_->addChild(photo);
  }
  photoPanel.show(kStandbyDelay);
  takingPhoto = false;
}

void PhotoCamera::sendeMail() {
  if (!photoPanel.isOpen()) return;
  playSound("sound/ui/button_common2.mp3");
  photoPanel.playStandby();  // a card that is still arriving would be mailed askew
  const Size card = card_->getContentSize();
  // The buttons belong to the screen and not to the mailed card, so they are hidden around the
  // call.
  setButtonsVisible(false);
  // The width is capped at the screen's: a card 800 wide on a screen 640 wide is sent as 640.
  GameHelper::sendEmail(photoPanel.layout(), {std::min(card.width, visibleSize().width), card.height}, kMailSubject,
                        kMailText);
  setButtonsVisible(true);
}

void PhotoCamera::setButtonsVisible(bool visible) {
  mailButton->setVisible(visible);
  photoPanelCloseButton->setVisible(visible);
}

}  // namespace game
