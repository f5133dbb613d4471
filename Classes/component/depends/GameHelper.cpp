/*
 * Captures the middle of the screen for the album or a mail, and wraps delays, random numbers and
 * bone display for the scenes. A photo passes through a chain: takePhoto captures,
 * saveToPhotoAlbum converts the capture and hands it on with saveDone as the callback, and
 * saveDone shows the alert. Mail uses the same alert, but only for failures. Between calls the
 * object keeps just the last random number and the delayed calls.
 */
#include "Classes/component/depends/GameHelper.h"

#include <algorithm>

#include "Classes/bridge/FileUtility.h"
#include "Classes/bridge/KMVInternalLibManager.h"
#include "Classes/component/depends/CommonHelper.h"
#include "Classes/depends/module/BonePictures.h"
#include "Classes/ui/Capture.h"
#include "Classes/ui/PWVisibleRect.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr const char* kAlbum = "Brizzo";
constexpr const char* kMailPicture = "Brizzo.png";
// A photo is shown a little too large, so that no seam opens between it and its frame.
constexpr float kPhotoOverlap = 1.01f;
constexpr float kMapHeight = 1136;

}  // namespace

int GameHelper::getRandNum(int count) {
  int number = randomBelow(count);
  if (number == lastRandom_ && count > 1) number = number % (count - 1) + 1;
  return lastRandom_ = number;
}

int GameHelper::getRandNum(int min, int max) { return randomInRange(min, max); }

std::tm GameHelper::getCurrentTime() { return gameClock().localTime(); }

void GameHelper::delayToDo(float delay, DelayedCalls::Callback callback, const Ref* owner) {
  // The running number gives each request a key of its own, even when two have the same delay.
  delayedCalls_.schedule(format("delayToDo_key%ld", delayedCalls_.nextNumber()), delay, std::move(callback), owner);
}

Sprite* GameHelper::takePhoto(const std::vector<Node*>& nodes, Size size, bool fit, Node* parent) {
  // With a visible area of 800 x 600 and a `size` of 400 x 200 the ratios are 2 and 3, so the
  // scale is 2 and 800 x 400 is captured.
  const float scale = fit ? std::min(visibleSize().width / size.width, visibleSize().height / size.height) : 1;
  RenderTexture* picture = captureMiddleOfScreen(nodes, size * scale);
  // This comes before the null check on purpose of order: a failed capture must still reach the
  // player as an alert.
  saveToPhotoAlbum(picture);
  if (!picture) return nullptr;

  Sprite* photo = createUprightSprite(*picture);
  // Dividing by the scale undoes the enlargement: 1.01 / 2 shows an 800 x 400 capture at 404 x
  // 202.
  photo->setScale(kPhotoOverlap / scale);
  if (parent) {
    photo->setPosition(parent->getContentSize().center());
    parent->addChild(photo);
  }
  return photo;
}

void GameHelper::saveToPhotoAlbum(RenderTexture* picture) {
  if (!picture) return saveDone(false);
  Image image = picture->toImage();
  KMVInternalLibManager::getInstance()->saveToAlbum(&image, saveDone, kAlbum);
}

void GameHelper::saveDone(bool saved) {
  KMVInternalLibManager::getInstance()->popAlertDialog(saved ? "Save Successfully!" : "Save Failed!");
}

void GameHelper::sendEmail(Node* node, Size size, const std::string& subject, const std::string& text) {
  const std::string storage = FileUtility::getStoragePath();
  const std::string path = FileUtility::getFilePath(storage, kMailPicture);
  RenderTexture* picture = captureMiddleOfScreen({node}, size);
  // The tests run from left to right, so nothing is converted or written without a storage path
  // and a picture.
  if (storage.empty() || !picture || !picture->toImage().save(path, Image::Format::OpaquePng)) return saveDone(false);
  KMVInternalLibManager::getInstance()->sendEmailAndFilePic(subject, text, path);
}

float GameHelper::getScale() {
  // A frame 1136 high gives the design scale itself, one 2272 high gives twice that.
  return director().getFrameSize().height / kMapHeight * PWVisibleRect::getRealDesignScale();
}

void GameHelper::setArmatureBlendFunc(Armature* armature) { CommonHelper::setBonesBlendFuncAlpha(armature); }

void GameHelper::changeSkinWithScale(Armature* armature, const std::string& boneName, Node* node, float scale) {
  // The node takes the scale only if it was placed, so a failure leaves its scale alone.
  if (placeOnBone(armature, boneName, node, scale)) node->setScale(scale);
}

Sprite* GameHelper::getScaleSprite(Sprite* sprite, float scale) {
  const RenderTexture* picture = sprite ? captureScaled(*sprite, scale) : nullptr;
  return picture ? createUprightSprite(*picture) : nullptr;
}

Node* GameHelper::findViewByName(Node* root, const std::string& name, const Widget::TouchCallback& callback) {
  return StudioLayer::findViewByName(root, name, callback);
}

}  // namespace game
