#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds assets. A relative path is tried in the asset folder, then under each search path in order.
class Files {
 public:
  void setAssetRoot(std::string folder) { assetRoot_ = std::move(folder); }
  const std::string& assetRoot() const { return assetRoot_; }
  // Appends a folder, relative to the asset root or absolute.
  void addSearchPath(const std::string& folder);

  // The folder for the game's own files, such as the settings. It ends with a slash.
  void setWritablePath(const std::string& folder);
  const std::string& writablePath() const { return writablePath_; }

  // The full path of a file or folder; empty when there is none.
  std::string resolve(const std::string& path) const;
  bool exists(const std::string& path) const { return !resolve(path).empty(); }
  // How many files lie directly in an asset folder; 0 when there is no such folder.
  int countIn(const std::string& folder) const;
  // The bytes of an asset. A missing or empty one is logged as a bad asset and gives nothing.
  std::optional<std::string> read(const std::string& path) const;

 private:
  std::string assetRoot_;
  std::string writablePath_;
  std::vector<std::string> searchPaths_{""};
};

Files& files();

// The baked assets that belong to the running program, in the build tree or installed; empty when there are none.
std::string findAssetRoot();

// The bytes of the file at exactly this path, without a log line.
std::optional<std::string> readFile(const std::string& path);
// Afterwards the file is whole, old or new, even if the process dies or the disk is full. False when it is the old one.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace engine
