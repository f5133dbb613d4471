/*
 * Works out where the user's pictures go, without touching that folder. The home's Pictures is the
 * fallback, and a setting in user-dirs.dirs replaces it if it yields an absolute path.
 */
#include "host/desktop/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace game {
namespace {

constexpr std::string_view kSetting = "XDG_PICTURES_DIR=";
constexpr std::string_view kHome = "$HOME";

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string picturesFolder() {
  const std::string home = environment("HOME");
  const std::string configured = environment("XDG_CONFIG_HOME");
  std::string folder = home.empty() ? "" : home + "/Pictures";

  // Its lines look like XDG_PICTURES_DIR="$HOME/Bilder"; a path that does not start at the home is absolute.
  std::ifstream userDirs((configured.empty() ? home + "/.config" : configured) + "/user-dirs.dirs");
  for (std::string line; std::getline(userDirs, line);) {
    if (!line.starts_with(kSetting)) continue;
    std::string path;
    // Takes off the quotes, undoes backslash escapes and keeps spaces within the path.
    std::istringstream(line.substr(kSetting.size())) >> std::quoted(path);
    // With /home/me as the home, "$HOME/Bilder" becomes /home/me/Bilder. Without a home it stays
    // as it is and fails the next test.
    if (path.starts_with(kHome) && !home.empty()) path.replace(0, kHome.size(), home);
    if (path.starts_with('/')) folder = path;
  }
  return folder;
}

}  // namespace game
