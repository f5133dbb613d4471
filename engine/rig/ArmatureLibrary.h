#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rig/Rig.h"

namespace engine {

// What an armature file says.
struct ArmatureData {
  struct Display {
    std::string picture;
    Pose onBone;
  };
  struct Look {
    float z = 0;
    std::vector<Display> displays;
  };

  std::string name;
  Rig rig;
  std::vector<Look> looks;  // one for each bone

  // Null, with a log line under `path`, when the text is malformed.
  static std::shared_ptr<const ArmatureData> parse(std::string_view text, const std::string& path);
};

// The armature files that are loaded. Armatures keep working when theirs is unloaded.
class ArmatureLibrary {
 public:
  // Reads the file unless it is loaded already. False when it is missing or malformed.
  bool load(const std::string& path);
  void unload(const std::string& path) { byPath_.erase(path); }
  std::shared_ptr<const ArmatureData> find(const std::string& name) const;

 private:
  std::map<std::string, std::shared_ptr<const ArmatureData>> byPath_;
};

ArmatureLibrary& armatures();

}  // namespace engine
