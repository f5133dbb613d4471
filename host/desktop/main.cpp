/*
 * Starts the game on the desktop and winds it down again. main() passes good options to run() and
 * otherwise returns the parser's exit status. run() sets up assets, window, audio, storage and
 * host in turn, and only then launches the application and enters the main loop.
 */
#include <cstdlib>
#include <filesystem>

#include "Classes/app/AppDelegate.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/loop/MainLoop.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Options.h"

namespace game {
namespace {

namespace fs = std::filesystem;

int fail(const std::string& problem) {
  logError("poolparty: %s", problem.c_str());
  return EXIT_FAILURE;
}

fs::path userDataFolder() {
  // A relative XDG_DATA_HOME is ignored in favour of the home, as the XDG convention asks.
  if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen && *chosen == '/')
    return fs::path(chosen) / "poolparty";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/poolparty";
}

// A folder that cannot be made is no reason not to play: each save then reports its own failure.
void openStorage(const Options& options) {
  std::error_code ignored;
  // Made absolute, so a relative --data-dir is resolved once, against the directory the game was
  // started in.
  const fs::path folder = fs::absolute(options.dataDir.empty() ? userDataFolder() : fs::path(options.dataDir), ignored);
  fs::create_directories(folder, ignored);
  files().setWritablePath(folder);
  settings().open(folder / "settings.json");
}

int run(const Options& options) {
  setVerboseLog(options.verbose);
  files().setAssetRoot(findAssetRoot());
  if (files().assetRoot().empty()) return fail("the assets are missing; ./play bakes them");

  Application& application = poolparty_start();
  std::string problem;
  const auto window =
      Window::open({kGameTitle, options.surface, application.surfaceFormat(), options.fullScreen}, problem);
  if (!window) return fail(problem);
  // A missing icon does not stop the start, unlike missing assets or a window that fails to open.
  if (const auto icon = Image::load("icon.png")) window->setIcon(*icon);
  director().setFrameSize(options.surface);
  Audio::instance().setDevice(AudioDevice::open());
  openStorage(options);
  // With --data-dir the photos join the settings in that folder, so openStorage() must have set
  // the writable path by now. Otherwise the empty root lets the host choose the pictures folder.
  startDesktopHost({.storageRoot = options.dataDir.empty() ? "" : files().writablePath(), .demoAds = options.demoAds});

  if (application.onLaunch()) runMainLoop(*window, application);
  // Asked before shutDown(), so that the exit status tells how the game ended and not what the
  // shutdown did.
  const bool ranOutOfScenes = director().hasNoScene();
  director().shutDown();
  Audio::instance().setDevice(nullptr);
  return ranOutOfScenes ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  const auto parsed = game::parseOptions(argc, argv);
  const auto* options = std::get_if<game::Options>(&parsed);
  return options ? game::run(*options) : std::get<int>(parsed);
}
