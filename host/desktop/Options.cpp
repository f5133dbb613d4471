/*
 * Turns the command line into an Options value or an exit status. CLI11 writes the plain options
 * straight into the struct, while the size passes through parseSurface(), which refuses a
 * malformed, out of range or badly shaped one with a message of its own. Refusals travel as CLI11
 * exceptions and end in parseOptions(), which prints them.
 */
#include "host/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <string_view>

namespace game {
namespace {

constexpr int kBadUsage = 2;
constexpr int kShortestSide = 120, kLongestSide = 8192;

// Digits and nothing else. One too large for an int is still a number, only out of range.
bool isWholeNumber(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

int sideOf(std::string_view digits) {
  int side = 0;
  // The caller has checked that there are only digits, so the one error left is overflow. INT_MAX
  // then fails the range check, with the message about range.
  if (std::from_chars(digits.data(), digits.data() + digits.size(), side).ec != std::errc()) return INT_MAX;
  return side;
}

engine::Size parseSurface(std::string_view text) {
  const size_t by = text.find('x');
  // Without an x the second part is empty and is refused. In 1x2x3 it is "2x3", refused for its x.
  const std::string_view across = text.substr(0, by), down = by == text.npos ? "" : text.substr(by + 1);
  if (!isWholeNumber(across) || !isWholeNumber(down))
    throw CLI::ValidationError("--size", "expected a width and a height in pixels, such as 720x1280");
  const int width = sideOf(across), height = sideOf(down);
  if (std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide)
    throw CLI::ValidationError("--size", "each side must lie between " + std::to_string(kShortestSide) + " and " +
                                             std::to_string(kLongestSide) + " pixels");
  // Multiplied out to stay in whole numbers: 640x960 passes with 2560 against 2880 and 12800
  // against 8640. The range check must come first, as it keeps these products from overflowing.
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
    // Requests for help or the version arrive as exceptions too. Success derives from ParseError,
    // so this handler must stand before the general one.
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "poolparty: %s\n", error.what());
    return kBadUsage;
  }
}

}  // namespace game
