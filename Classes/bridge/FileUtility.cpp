/*
 * Creates, checks and deletes files and folders with the standard library, and passes questions
 * about assets and storage to KMVInternalLibManager. Failures come back as false, not as
 * exceptions from the filesystem calls.
 */
#include "Classes/bridge/FileUtility.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "Classes/bridge/KMVInternalLibManager.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// On an error the type is neither directory nor regular, so isDir and isFile both answer false.
fs::file_type typeOf(const std::string& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type();
}

// Goes on after a failure, so that as little as possible is left. Links are deleted, never followed.
bool emptyDirectory(const fs::path& directory) {
  bool emptied = true;
  std::error_code listing;
  for (fs::directory_iterator entry(directory, listing), end; !listing && entry != end; entry.increment(listing)) {
    // The result can be ignored: a subfolder that is not empty makes the remove below fail, which
    // clears the flag.
    if (FileUtility::isDir(entry->path())) emptyDirectory(entry->path());
    std::error_code removal;
    if (!fs::remove(entry->path(), removal)) emptied = false;
  }
  return emptied && !listing;
}

}  // namespace

int FileUtility::getImgFileCount(const std::string& folder) {
  return KMVInternalLibManager::getInstance()->listAssetFiles(folder);
}

std::string FileUtility::getStoragePath() { return KMVInternalLibManager::getInstance()->getSDCardPath(); }

bool FileUtility::createDirectory(const std::string& path) {
  // The album is shared with the device's gallery, which runs as another user.
  const mode_t mask = umask(0);
  // With a usual mask of 022 the folder would get 0755. The result is not checked, since an
  // existing folder is fine too; the test below decides.
  mkdir(path.c_str(), 0777);
  umask(mask);

  std::error_code error;
  return fs::is_directory(path, error);
}

bool FileUtility::createFile(const std::string& path) { return std::ofstream(path).is_open(); }

bool FileUtility::removeDir(const std::string& path) {
  std::error_code error;
  if (isFile(path)) return fs::remove(path, error);
  return isDir(path) && emptyDirectory(path);
}

bool FileUtility::isDir(const std::string& path) { return typeOf(path) == fs::file_type::directory; }
bool FileUtility::isFile(const std::string& path) { return typeOf(path) == fs::file_type::regular; }
bool FileUtility::isFileExist(const std::string& path) { return std::ifstream(path).is_open(); }

std::string FileUtility::getFilePath(const std::string& directory, const std::string& name) {
  return directory + (directory.ends_with('/') ? "" : "/") + name;
}

std::string FileUtility::getFileDirectory(const std::string& path) {
  const size_t slash = path.rfind('/');
  // "/a/b" gives "/a", while "/a" and "a/b" come back whole. Without a slash, rfind gives the
  // largest size_t, so substr also returns everything.
  return slash >= 2 ? path.substr(0, slash) : path;
}

}  // namespace game
