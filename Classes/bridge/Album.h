#pragma once

#include <string>

namespace engine {
class Image;
}

namespace game {

struct AlbumPhoto {
  std::string path;
  bool saved = false;
};

// Writes `image` as <storageRoot>/<album>/<name>.jpg. An earlier photo is never replaced: a taken name gets " (2)",
// " (3)" and so on. Without a storage root nothing is touched.
AlbumPhoto saveAlbumPhoto(engine::Image* image, const std::string& storageRoot, const std::string& album,
                          const std::string& name);

}  // namespace game
