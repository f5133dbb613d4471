/*
 * Forwards three path queries under snake_case names to the inherited static functions, which stay
 * callable through this class under their own names.
 */
#pragma once

#include "Classes/bridge/FileUtility.h"

namespace game {

// FileUtility under the component library's names.
class KMVFileUtility : public FileUtility {
 public:
  static std::string get_file_path(const std::string& directory, const std::string& name) {
    return getFilePath(directory, name);
  }
  static bool is_dir(const std::string& path) { return isDir(path); }
  static bool is_file(const std::string& path) { return isFile(path); }
};

}  // namespace game
