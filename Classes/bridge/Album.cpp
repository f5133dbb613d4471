/*
 * Saves a picture as a JPEG under the first free name in an album folder.
 */
#include "Classes/bridge/Album.h"

#include <filesystem>

#include "Classes/bridge/FileUtility.h"
#include "engine/render/Image.h"

namespace game {
namespace {

// Looks at a link itself, so even a broken link counts as taken. A path that cannot be examined
// counts as free, which ends the search for a name.
bool isTaken(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

AlbumPhoto saveAlbumPhoto(engine::Image* image, const std::string& storageRoot, const std::string& album,
                          const std::string& name) {
  const std::string folder = storageRoot + "/" + album;
  const std::string stem = folder + "/" + name;
  AlbumPhoto photo{stem + ".jpg"};
  if (!image || storageRoot.empty()) return photo;

  FileUtility::createDirectory(folder);
  for (int copy = 2; isTaken(photo.path); ++copy) photo.path = stem + " (" + std::to_string(copy) + ").jpg";
  photo.saved = image->save(photo.path, engine::Image::Format::Jpeg);
  return photo;
}

}  // namespace game
