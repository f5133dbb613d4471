#pragma once

#include <string>
#include <variant>

#include "engine/core/Geometry.h"

namespace game {

inline constexpr const char* kGameTitle = "Zorbellas Pool Party";

struct Options {
  engine::Size surface{640, 960};
  bool fullScreen = false;
  bool demoAds = false;
  bool verbose = false;
  // Empty: the user's own folders.
  std::string dataDir;
};

// The options, or the exit status when the command line was bad or only asked for help. What there is to say is
// printed.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

}  // namespace game
