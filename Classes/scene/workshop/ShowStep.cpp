/*
 * Dresses a model in the finished design and lets it be photographed, all of it set up in the
 * constructor. The cloth is rendered through the style's stencil and handed to the model's bones
 * as a frame, with a shadow on a second bone. The photo button asks for permission first, and its
 * callback draws the scene into the panel of the photo frame. The callbacks hold a bare pointer to
 * the step, so it must outlive the widgets that carry them.
 */
#include "Classes/scene/workshop/ShowStep.h"

#include "Classes/component/depends/GameHelper.h"
#include "Classes/depends/module/BonePictures.h"
#include "Classes/scene/common/Buttons.h"
#include "Classes/scene/common/DressedModel.h"
#include "Classes/scene/common/Photos.h"
#include "Classes/scene/common/Props.h"
#include "Classes/scene/common/Sounds.h"
#include "Classes/ui/PWVisibleRect.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"

namespace game {
namespace {

// The fabric cut to the style's shape, upside down. Null without a stencil.
Sprite* getCloth(Design design) {
  Sprite* stencil = Sprite::create(format("content/bikinidesgin/temple/%d.png", design.style));
  RenderTexture* picture = stencil ? RenderTexture::create(stencil->getContentSize()) : nullptr;
  if (!picture) return nullptr;
  // The picture has exactly the stencil's size, so the stencil hangs by its corner to cover it;
  // hung by its middle, it would reach outside.
  stencil->setAnchor(kAnchorBottomLeft);
  ClippingNode* cut = ClippingNode::create(stencil);
  addPicture(cut, clothPicture(design.colour), stencil->getContentSize().center());
  picture->capture(cut);
  return Sprite::create(picture->getTexture());
}

void putOnSwimsuit(Armature& model, Design design) {
  // A bone is handed a frame, which cannot be flipped; a second rendering turns the picture upright instead.
  const Sprite* cloth = GameHelper::getScaleSprite(getCloth(design), 1);
  if (Bone* bone = model.getBone("temp_1"); bone && cloth) {
    // Display 0 is selected first, because the frame goes to the display that is then fetched from
    // the bone.
    bone->showDisplay(0);
    if (auto* skin = bone->getDisplay<Sprite>()) skin->setFrame(cloth->getFrame());
  }
  // The shadow depends on the style alone and is put on even when no cloth could be made.
  if (Bone* bone = model.getBone("dress_1_m"))
    showOnBone(*bone, format("content/bikinidesgin/shadow/%d_1.png", design.style));
}

}  // namespace

ShowStep::ShowStep(StudioLayer& scene, Design design) : scene_(scene) {
  if (Armature* model = addDressedModel(*scene.getContentLayer(), FirstOutfit::Sportswear))
    putOnSwimsuit(*model, design);
  playSound("sound/model/bikini/bikini_show.mp3");
  initPhotoShowWidget();
  addPhotoButton();
}

void ShowStep::initPhotoShowWidget() {
  photoFrame_ = addPhotoFrame(scene_);
  // Closing only hides the frame, so the next photo can use it again.
  StudioLayer::findViewByName(photoFrame_, "show_frame_close",
                              whenReleased([this] { photoFrame_->setVisible(false); }));
  // Next lies under the veil, and leads on even while a photo is shown.
  if (auto* veil = StudioLayer::findViewByName<Widget>(photoFrame_, "show4_veil")) veil->setTouchEnabled(false);
}

void ShowStep::addPhotoButton() {
  Button* button = createButton("content/bikinidesgin/public_btn_photo.png", [this] {
    requestPhotoPermission(scene_, kWorkshopPhotographer, [this] { saveImage(); });
  });
  button->setName("photo_btn_camare");
  PWVisibleRect::setPosition(button, 320, 115, BORDER_DESIGN, BORDER_BOTTOM);
  scene_.addToUILayer(button);
}

void ShowStep::saveImage() {
  Node* panel = StudioLayer::findViewByName(photoFrame_, "show_Panel");
  // Without a panel the frame stays hidden and no shutter is heard.
  if (!panel) return;
  photoFrame_->setVisible(true);
  // The previous photo goes first, or the pictures would pile up in the panel.
  panel->removeAllChildren();
  // The UI layer is not among the nodes drawn, which keeps the photo button out of the picture.
  GameHelper::takePhoto({scene_.getBgLayer(), scene_.getContentLayer()}, panel->getContentSize(), true, panel);
  playSound("sound/ui/button_camera.mp3");
}

}  // namespace game
