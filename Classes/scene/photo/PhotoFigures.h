#pragma once

#include "Classes/ui/HBSprite.h"
#include "engine/rig/Armature.h"

namespace game {

// The model and her friend, who can both be dragged around the picture.
class PhotoFigures : PutBack {
 public:
  PhotoFigures() = default;
  PhotoFigures(const PhotoFigures&) = delete;
  PhotoFigures& operator=(const PhotoFigures&) = delete;
  ~PhotoFigures();

  void initModel(Node& stage);
  // Null when her file is bad.
  Armature* getModel() const { return model; }
  // Friend 0 is the companion with whom the booth opens.
  void changeOtherModel(int number);

 private:
  void addFriend(Node& stage);
  void letModelBeDragged();
  bool onModelTouchBegan(const Touch& touch) const;
  void onModelTouchMoved(const Touch& touch);
  void onModelTouchEnded(const Touch& touch);

  RefPtr<Armature> model;
  RefPtr<TouchListener> modelTouchListener;
  RefPtr<HBSprite> friendSprite;
};

}  // namespace game
