#pragma once

#include "Classes/ui/StudioLayer.h"
#include "engine/rig/Armature.h"

namespace game {

// The base of the module layers: a screen that works on a model.
class ModelLayer : public StudioLayer {
 public:
  // Each runs the base's init and then the set-up hooks, initModel() and replaceModel() first.
  bool initWithFile(const std::string& path) { return StudioLayer::initWithFile(path) && setUp(); }
  bool initWithCSBFile(const std::string& path) { return StudioLayer::initWithCSBFile(path) && setUp(); }
  bool initWithNoFile() { return JTLayer::init() && setUp(); }

  Armature* getModel() const { return model; }

 protected:
  // Creates `model`. The layer also works when that stays null.
  virtual void initModel() = 0;
  // Puts the chosen model's pictures on it.
  virtual void replaceModel() = 0;
  // The set-up hooks of one kind of module layer.
  virtual void initModule() = 0;

  RefPtr<Armature> model;

 private:
  bool setUp() {
    initModel();
    replaceModel();
    initModule();
    return true;
  }
};

}  // namespace game
