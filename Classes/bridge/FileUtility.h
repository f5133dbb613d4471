#pragma once

#include <string>

namespace game {

// Files and folders outside the assets, and the two questions about files that only the host can answer.
class FileUtility {
 public:
  // The number of files in a folder of the assets; 0 without a host.
  static int getImgFileCount(const std::string& folder);
  // The root under which photos are written; empty without a host.
  static std::string getStoragePath();

  // True when a directory is there afterwards. Parents are not created.
  static bool createDirectory(const std::string& path);
  // Creates an empty file, or empties the one that is there.
  static bool createFile(const std::string& path);
  // Deletes a file, or everything inside a directory, which itself stays. False when something is left.
  static bool removeDir(const std::string& path);

  // These two do not follow symbolic links.
  static bool isDir(const std::string& path);
  static bool isFile(const std::string& path);
  // Whether the file can be opened for reading.
  static bool isFileExist(const std::string& path);

  static std::string getFilePath(const std::string& directory, const std::string& name);
  // What stands before the last "/"; the whole path when that would be shorter than two characters.
  static std::string getFileDirectory(const std::string& path);
};

}  // namespace game
