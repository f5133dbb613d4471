/*
 * Turns asset names into full paths, reads whole files and swaps in new ones. Asset lookups go
 * through resolve(), which joins the asset root with each search path in turn. read() passes the
 * result to readFile() and logs what failed. Nothing is cached, so a lookup sees the root and
 * search paths as they are set at that moment. Writing takes an exact path and consults neither.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One write may take only part of the bytes, so the rest is offered again: if 4 of 10 are taken,
// the view shrinks to the last 6. An interrupted call is repeated; another error gives false.
bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

// Makes a rename last through a power cut. The file is whole either way, so a failure here is not the caller's.
void syncFolder(const fs::path& folder) {
  const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  ::fsync(handle);
  ::close(handle);
}

}  // namespace

Files& files() { return lasting<Files>(); }

void Files::addSearchPath(const std::string& folder) {
  if (std::ranges::count(searchPaths_, folder) == 0) searchPaths_.push_back(folder);
}

// Joining with an empty name adds the final slash, and adds no second one if it is there already.
void Files::setWritablePath(const std::string& folder) { writablePath_ = fs::path(folder) / ""; }

std::string Files::resolve(const std::string& path) const {
  if (path.empty()) return {};
  for (const std::string& folder : searchPaths_) {
    // An absolute operand discards what stands to its left.
    const fs::path candidate = fs::path(assetRoot_) / folder / path;
    // The first hit wins, so a file in an earlier folder hides its namesakes in later ones.
    if (::access(candidate.c_str(), F_OK) == 0) return candidate.lexically_normal();
  }
  return {};
}

int Files::countIn(const std::string& folder) const {
  std::error_code error;
  // A folder that is missing or cannot be opened yields an iterator already at its end, so the
  // count is 0 and nothing is thrown.
  const fs::directory_iterator entries(resolve(folder), error);
  return std::count_if(begin(entries), end(entries), [&](const auto& entry) { return entry.is_regular_file(error); });
}

std::optional<std::string> Files::read(const std::string& path) const {
  const std::string file = resolve(path);
  auto bytes = readFile(file);
  if (bytes && !bytes->empty()) return bytes;
  logBadAsset(path, file.empty() ? "no such file" : bytes ? "the file is empty" : "the file cannot be read");
  return std::nullopt;
}

std::string findAssetRoot() {
  std::error_code error;
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
  for (const char* place : {"../share/poolparty/assets", "../assets"})
    if (fs::is_directory(programFolder / place, error)) return (programFolder / place).lexically_normal();
  return {};
}

std::optional<std::string> readFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  std::FILE* file = error ? nullptr : std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that has shrunk since its size was taken comes up short here and gives nothing rather
  // than a tail of zeros.
  const bool whole = std::fread(bytes.data(), 1, size, file) == size;
  std::fclose(file);
  return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
  // Hidden, so that a draft left by a killed process does not show up among the photos.
  const fs::path folder = fs::path(path).parent_path();
  // The draft lies beside its target because a rename cannot cross file systems, and the process
  // number keeps two running programs off each other's draft.
  const fs::path draft = folder / format(".draft-%d", ::getpid());
  const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (file < 0) return false;
  // The bytes must reach the disk before the rename does, or a power cut could leave the new name
  // on incomplete content.
  const bool stored = writeAll(file, bytes) && ::fsync(file) == 0;
  // Closing comes first in the condition, so the handle is released even when storing failed.
  if (::close(file) != 0 || !stored || std::rename(draft.c_str(), path.c_str()) != 0) {
    ::unlink(draft.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

}  // namespace engine
