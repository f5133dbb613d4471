#include "host/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace game {
namespace {

constexpr int kBadUsage = 2;
constexpr int kShortestSide = 120, kLongestSide = 8192;

engine::Size parseSurface(const std::string& text) {
  int width = 0, height = 0;
  char rest;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || width < kShortestSide ||
      height > kLongestSide)
    throw CLI::ValidationError("--size", "expected a width and a height in pixels, such as 720x1280");
  if (4 * width > 3 * height || 20 * width < 9 * height)
    throw CLI::ValidationError("--size", "the shape must be portrait, from 3:4 to 9:20");
  return engine::Size(width, height);
}

}  // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv) {
  Options options;
  CLI::App parser(std::string(kGameTitle) +
                  ". Play with the mouse or a finger; Escape goes back, F11 fills the screen.");
  const auto setSurface = [&](const std::string& text) { options.surface = parseSurface(text); };
  parser.add_option_function<std::string>("--size", setSurface, "The picture's size, from 3:4 to 9:20 (640x960)")
      ->type_name("WxH");
  parser.add_flag("--fullscreen", options.fullScreen, "Start full screen");
  parser.add_option("--data-dir", options.dataDir, "Keep settings and photos in this folder")->type_name("DIR");
  parser.add_flag("--demo-ads", options.demoAds, "Show sample ads where a publisher's would go");
  parser.add_flag("--verbose", options.verbose, "Print the whole log");
  parser.set_version_flag("--version", std::string(kGameTitle) + " " POOLPARTY_VERSION);
  try {
    parser.parse(argc, argv);
    return options;
  } catch (const CLI::Success& request) {
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "poolparty: %s\n", error.what());
    return kBadUsage;
  }
}

}  // namespace game
