#pragma once

#include "Classes/util/Prelude.h"
#include "engine/rig/Armature.h"

// The full-length model of dress-up, the photo booth and the workshop's show. These functions accept a null model.
namespace game {

inline constexpr const char* kDressedModelFile = "animation/dress/kwol_dressup.ExportJson";

// What a model wears who has not been to dress-up yet.
enum class FirstOutfit { Dress, Sportswear };

// Stands her on the stage, swaying: as she left dress-up or else fresh, with the makeup that she was last given.
// Null when her file is bad.
Armature* addDressedModel(Node& stage, FirstOutfit outfit = FirstOutfit::Dress);
// Keeps her for later scenes, with her eyes open.
void storeDressedModel(Armature* model);
// The workshop's swimsuit stays on a stored model, where it would hide the next top, bottom or dress.
void takeOffSwimsuit(Armature* model);

void openModelEyes(Armature* model);
// She blinks twice, on the scene's time. A scene that can end meanwhile opens her eyes, or stores her, as it exits.
void blinkEye(Node& scene, Armature* model);
// The same at every interval from now on.
void keepBlinking(Node& scene, Armature* model, float intervalSeconds);

}  // namespace game
