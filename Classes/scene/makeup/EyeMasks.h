#pragma once

#include <array>
#include <string>

#include "Classes/depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/ui/JTLayer.h"
#include "engine/rig/Armature.h"

namespace game {

// The slices of fruit that go from their plates onto the model's eyes. Each plate is a tool with two slots. A slice
// goes back when it is tapped, and both do a moment after the second has been laid.
class EyeMasks {
 public:
  // It is a member of `scene`, which also keeps the model and the tray.
  EyeMasks(JTLayer& scene, Armature& model, ToolPageControl& tray);

  // Lays the slice that is in the hand, from plate 1 to 4, on the eye with that bone unless one lies there.
  void setEyeMask(Tool& plate, const std::string& boneName, int maskIndex);
  // Takes both off at once, and refills every plate.
  void resetEyeMask();

 private:
  struct Eye {
    std::string boneName;
    RefPtr<Sprite> mask;
    int maskIndex = 0;
    int slotTag = 1;  // which half of that plate the mask came from

    bool isCovered() const { return mask->getOpacity() > 0; }
  };

  void addBoneListener(Eye& eye);
  void sendBack(Eye& eye);
  void arrive(Node* slot);
  void openEyes();

  JTLayer& scene_;
  Armature& model_;
  ToolPageControl& tray_;
  std::array<Eye, 2> eyes_;
};

}  // namespace game
