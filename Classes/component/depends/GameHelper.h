#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "Classes/component/depends/DelayedCalls.h"
#include "Classes/ui/ScreenLock.h"
#include "Classes/util/Service.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {
class Armature;
class RenderTexture;
}  // namespace engine

namespace game {

// The scenes' screen lock, dice, camera and tricks with armatures.
class GameHelper final : public Service<GameHelper> {
 public:
  static constexpr int kLockTag = 110101;

  // There is one such lock at most: any unlock ends it, whoever locked and however often.
  static void lockScreen() { ScreenLock::lock({kLockTag}); }
  static void unLockScreen() { ScreenLock::unlock({kLockTag}); }

  // From 0 to count - 1, avoiding the previous result where there is a choice.
  int getRandNum(int count);
  // Both ends are included.
  static int getRandNum(int min, int max);

  static std::tm getCurrentTime();
  // Outlasts the scene, so a callback that captures an object names it as `owner`: it is dropped once that is gone.
  void delayToDo(float delay, DelayedCalls::Callback callback, const Ref* owner = nullptr);

  // Saves the middle of the screen, as these nodes draw it, to the album and tells the player how that went. With
  // `fit` it takes the largest area of the proportions of `size`. The photo comes back as a sprite that just covers
  // `size`, centred on `parent` if there is one.
  static Sprite* takePhoto(const std::vector<Node*>& nodes, Size size, bool fit, Node* parent);
  // Saves a picture to the album and tells the player how that went. Null counts as a failure.
  static void saveToPhotoAlbum(RenderTexture* picture);
  static void saveDone(bool saved);
  // Starts a mail with the middle of the screen, as the node draws it. If that cannot be written, an alert says so.
  static void sendEmail(Node* node, Size size, const std::string& subject = "Greetings from the Zorbellas Pool Party!",
                        const std::string& text = "");

  // The scale at which the map fills the screen's height.
  static float getScale();

  static void setArmatureBlendFunc(Armature* armature);
  // Shows the node on the bone, at this scale.
  static void changeSkinWithScale(Armature* armature, const std::string& boneName, Node* node, float scale);
  // A copy of the sprite, drawn at this scale. The copy is upright, but its frame is upside down on any other sprite.
  // The original keeps the scale, and is left anchored and placed at (0, 0).
  static Sprite* getScaleSprite(Sprite* sprite, float scale);

  // The first node of that name under `root`. If it is a widget it takes the callback.
  static Node* findViewByName(Node* root, const std::string& name, const Widget::TouchCallback& callback = nullptr);

 private:
  int lastRandom_ = 0;
  DelayedCalls delayedCalls_;
};

}  // namespace game
