#pragma once

#include "Classes/scene/workshop/Design.h"
#include "Classes/ui/StudioLayer.h"

namespace game {

// The last step: the model wears the new swimsuit, and may be photographed any number of times.
class ShowStep {
 public:
  // Builds the step in the scene that owns it.
  ShowStep(StudioLayer& scene, Design design);

 private:
  void initPhotoShowWidget();
  void addPhotoButton();
  void saveImage();

  StudioLayer& scene_;
  RefPtr<Node> photoFrame_;
};

}  // namespace game
