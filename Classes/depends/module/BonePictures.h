#pragma once

#include <string>

#include "Classes/util/Prelude.h"
#include "engine/rig/Armature.h"

// The ways in which pictures get onto a model's bones.
namespace game {

// Puts a node on a bone where, drawn at `scale`, it stays on that bone. Nothing happens when there is no such bone.
bool placeOnBone(Armature* armature, const std::string& boneName, Node* node, float scale);
// Shows the bone's first display, with this picture if it loads. Answers whether it does.
bool showOnBone(Bone& bone, const std::string& picture);

// Which of an item's bones show nothing when the item has no picture for them; the others keep what they show.
enum class HideMissing { None, First, All };
// Dresses the bones <category>_1, <category>_2 and so on with <root>/<category>/<index>_1.png, <index>_2.png and so on.
// An item of one part may also be called <index>.png.
void dressBones(Armature& model, const std::string& root, const std::string& category, long index, HideMissing hide);

}  // namespace game
