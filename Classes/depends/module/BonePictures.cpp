/*
 * Puts nodes and pictures on the bones of an armature. dressBones() works out the file names of an
 * item and passes those that exist to showOnBone(), which reuses the bone's skin or gives it a new
 * one.
 */
#include "Classes/depends/module/BonePictures.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/TextureCache.h"

namespace game {
namespace {

// Most items lack some of their parts, and that is no fault to be logged.
bool showIfPresent(Bone& bone, const std::string& picture) {
  // The picture is loaded before showOnBone() is called, because that switches the bone to its
  // first display even if the picture then fails.
  return files().exists(picture) && textures().load(picture) && showOnBone(bone, picture);
}

}  // namespace

bool placeOnBone(Armature* armature, const std::string& boneName, Node* node, float scale) {
  Bone* bone = armature ? armature->getBone(boneName) : nullptr;
  if (!bone || !node) return false;
  // At scale 1 the node sits at zero; at 0.5, a bone set up at (100, 40) puts it at (50, 20).
  node->setPosition(bone->getSetup().position * (1 - scale));
  bone->setDisplay(node);
  return true;
}

bool showOnBone(Bone& bone, const std::string& picture) {
  bone.showDisplay(0);
  if (auto* skin = bone.getDisplay<Skin>()) return skin->setPicture(picture);
  Skin* skin = Skin::create();
  if (!skin->setPicture(picture)) return false;
  bone.setDisplay(skin);
  return true;
}

void dressBones(Armature& model, const std::string& root, const std::string& category, long index, HideMissing hide) {
  const std::string item = format("%s/%s/%ld", root.c_str(), category.c_str(), index);
  // The first missing bone ends the loop, so the parts must be numbered from 1 without a gap.
  for (int part = 1; Bone* bone = model.getBone(format("%s_%d", category.c_str(), part)); ++part) {
    const bool isFirst = part == 1;
    if (showIfPresent(*bone, format("%s_%d.png", item.c_str(), part))) continue;
    // For item 3 of "hat", the bone hat_1 tries hat/3_1.png and then hat/3.png; hat_2 tries only
    // hat/3_2.png.
    if (isFirst && showIfPresent(*bone, item + ".png")) continue;
    if (hide == HideMissing::All || (isFirst && hide == HideMissing::First)) bone->showDisplay(Bone::kNoDisplay);
  }
  // Purging waits until the last bone is dressed, when the pictures replaced above may have gone
  // out of use.
  textures().purgeUnused();
}

}  // namespace game
