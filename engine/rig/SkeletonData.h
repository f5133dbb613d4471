#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/rig/Rig.h"

namespace engine {

struct AtlasPage {
  std::string name;
  RefPtr<Texture> texture;
};

// A rectangle of a page, in pixels from its top left. A page lives as long as a region lies on it.
struct AtlasRegion {
  std::shared_ptr<AtlasPage> page;
  Rect rect;
};

struct Atlas {
  std::shared_ptr<AtlasPage> page;
  std::map<std::string, AtlasRegion> regions;

  // Also loads the picture, from beside `path`. Nothing, with a log line, when either is bad.
  static std::optional<Atlas> parse(std::string_view text, const std::string& path);
};

// A region stretched over triangles. Its shape does not depend on the region, which may be exchanged at any time.
struct Attachment {
  enum class Kind { Region, Mesh, SkinnedMesh };
  struct Weight {
    int bone;
    float share;
  };
  struct Point {
    Vec2 position;                // in skeleton space, in the set-up pose
    Vec2 uv;                      // from the region's top left, 0 to 1
    std::vector<Weight> weights;  // none: it follows the slot's bone
  };

  Kind kind = Kind::Region;
  AtlasRegion region;
  std::vector<Point> points;
  std::vector<uint16_t> triangles;
};

// One look of a skeleton: attachments by slot name and attachment name.
class SkeletonSkin {
 public:
  void add(const std::string& slot, const std::string& name, Attachment attachment);
  Attachment* find(const std::string& slot, const std::string& name);

 private:
  std::map<std::pair<std::string, std::string>, Attachment> attachments_;
};

// What a skeleton file says.
struct SkeletonData {
  struct Slot {
    std::string name;
    int bone;
    std::string attachment;
  };

  Rig rig;
  std::vector<Slot> slots;
  std::map<std::string, SkeletonSkin> skins;

  // Nothing, with a log line under `path`, when the text is malformed.
  static std::optional<SkeletonData> parse(std::string_view text, const std::string& path, const Atlas& atlas);
};

}  // namespace engine
