#pragma once

#include <functional>
#include <string>

#include "Classes/ui/StudioLayer.h"
#include "engine/ui/Layout.h"

// What the workshop's show and the photo booth both need around GameHelper's camera.
namespace game {

// Who asks for the storage permission.
struct Photographer {
  const char* name;
  int requestCode;
};
inline constexpr Photographer kWorkshopPhotographer{"BikiniDesignScene", 1}, kBoothPhotographer{"PhotoScene", 2};

// Asks whether photos may be saved. If so `saveImage` runs in the scene's next frame; a scene that is gone by the time
// of the answer hears nothing.
void requestPhotoPermission(Node& scene, Photographer photographer, std::function<void()> saveImage);

// Adds a layout to the scene's UI layer, fitted to the screen, hidden, and with its controls bound to the scene's
// handlers. Null when the file is bad.
Layout* addHiddenPanel(StudioLayer& scene, const std::string& path, int zOrder);
// The same for the frame in which a photo is shown. Its "btn_mail" is hidden.
Layout* addPhotoFrame(StudioLayer& scene);

}  // namespace game
