/*
 * Runs the engine without a player: a test posts touches and keys, and runFrames moves the manual
 * clock on by one frame interval, steps the director and walks the scene. The touch and key
 * methods end in runFrames, so the input is handled before they return. The engine's state is
 * shared by the whole process, so the constructor resets it and points it at a fresh scratch
 * folder, and the destructor shuts the director down and deletes that folder. Log lines are
 * collected along the way, those above Info also as failures.
 */
#include "tests/support/Harness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Lasting.h"
#include "engine/core/Random.h"
#include "engine/input/InputDispatcher.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Window.h"
#include "engine/render/Device.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/rig/ArmatureLibrary.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Finger numbers run from 0 to 9; fingers_.at() throws for a higher one.
constexpr int kMostFingers = 10;

[[noreturn]] void giveUp(const std::string& why) {
  logError("The test harness cannot start: %s", why.c_str());
  std::exit(EXIT_FAILURE);
}

// An off-screen window cannot grow, so a process that has none of its own gets one that holds any screen.
void ensureWindow() {
  if (device::isOpen()) return;
  std::string problem;
  auto& window = lasting<std::unique_ptr<Window>>();
  window = Window::open({.surface = {1536, 2048}, .offScreen = true}, problem);
  if (!window) giveUp(problem);
}

// mkdtemp writes the final name over the X's, so it needs a buffer that can change. The slash at
// the end lets the rest of the code append file names directly.
std::string makeScratchFolder() {
  std::string pattern = fs::temp_directory_path() / "poolparty-XXXXXX";
  if (!mkdtemp(pattern.data())) giveUp("no scratch folder");
  return pattern + "/";
}

// Two levels up from the running program: /work/build/bin/tests gives /work/build.
fs::path buildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

void drawScreen() { director().draw({{0, 0}, director().getFrameSize()}); }

}  // namespace

Harness::Harness(Size screen) : scratch_(makeScratchFolder()), fingers_(kMostFingers) {
  ensureWindow();
  // Installed ahead of the resets below, so that what they log is caught too. The subscription is
  // declared last and therefore destroyed before the lists that it writes to.
  logObserver_ = observeLog([this](LogKind kind, const std::string& line) {
    log_.push_back(line);
    if (kind != LogKind::Info) failures_.push_back(line);
  });
  setVerboseLog(std::getenv("POOLPARTY_VERBOSE") != nullptr);
  useClock(&clock_);
  // A fixed seed gives each session the same run of random numbers.
  seedRandom(1);
  // A file of the same name in another test's folder is another file, so nothing loaded before may stay.
  takeFrameObjects();
  // Armatures are dropped before the textures are purged, because a purge spares what is still in
  // use.
  armatures() = {};
  textures().purgeUnused();
  files() = {};
  files().setAssetRoot(findAssetRoot());
  files().addSearchPath(scratch_);
  files().setWritablePath(scratch_);
  settings().open(scratch_ + "settings.json");
  director().setFrameSize(screen);
  renderer().setScreenEnabled(false);
}

Harness::~Harness() {
  // The scenes go first, while the clock is still in place, so that the purge finds their textures
  // unused.
  director().shutDown();
  textures().purgeUnused();
  // The clock is a member of this object; the engine must not keep a pointer to it.
  useClock(nullptr);
  renderer().setScreenEnabled(true);
  // With an error code, remove_all reports a failed deletion there and does not throw a filesystem
  // error out of the destructor.
  std::error_code ignored;
  fs::remove_all(scratch_, ignored);
}

void Harness::runFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    // Time moves before the step, so even the first frame sees a whole interval pass.
    clock_.advance(director().getFrameInterval());
    director().step();
    if (!director().isStopped()) drawScreen();
    afterFrame();
  }
}

// Rounds to whole frames: at 60 frames a second, 0.35 seconds are 21 frames, and less than half a
// frame runs none.
void Harness::runSeconds(float seconds) { runFrames(std::lround(seconds / director().getFrameInterval())); }

bool Harness::runUntil(const std::function<bool()>& condition, float limit) {
  // The condition is tested before the first frame, so one that already holds costs no time. The
  // limit is counted on the manual clock, not in real seconds.
  for (const double end = clock_.steadySeconds() + limit; !condition(); runFrames())
    if (clock_.steadySeconds() >= end) return false;
  return true;
}

void Harness::touchDown(Vec2 location, int finger) {
  // The place is remembered for each finger, since touchUp and touchCancel report it again and
  // slideTo starts from it.
  input().postTouch(TouchPhase::Began, finger, fingers_.at(finger) = location);
  runFrames();
}

void Harness::touchMove(Vec2 location, int finger) {
  input().postTouch(TouchPhase::Moved, finger, fingers_.at(finger) = location);
  runFrames();
}

void Harness::touchUp(int finger) {
  input().postTouch(TouchPhase::Ended, finger, fingers_.at(finger));
  runFrames();
}

void Harness::touchCancel(int finger) {
  input().postTouch(TouchPhase::Cancelled, finger, fingers_.at(finger));
  runFrames();
}

void Harness::pressBack() {
  input().postKey(Key::Back, true);
  input().postKey(Key::Back, false);
  runFrames();
}

void Harness::tap(Vec2 location) {
  touchDown(location);
  runFrames();
  touchUp();
}

void Harness::slideTo(Vec2 location, int frames, int finger) {
  const Vec2 from = fingers_.at(finger);
  // Four frames move the finger to 0.25, 0.5, 0.75 and 1 of the way, so the last step lands on the
  // target.
  for (int frame = 1; frame <= frames; ++frame) touchMove(glm::mix(from, location, 1.f * frame / frames), finger);
}

void Harness::drag(Vec2 from, Vec2 to, int frames) {
  touchDown(from);
  slideTo(to, frames);
  touchUp();
}

Image Harness::screenshot() {
  // Draws the present state once more without a step, so a screenshot takes no game time.
  renderer().setScreenEnabled(true);
  drawScreen();
  Image image = renderer().readPixels();
  renderer().setScreenEnabled(false);
  return image;
}

Color Harness::pixelAt(Vec2 location) {
  // Converts world units to pixels: on a frame 1080 wide that shows 640 units, x = 320 becomes
  // 540.
  return screenshot().colorAt(location * director().getFrameSize().extent() / visibleSize().extent());
}

void Harness::saveShot(const std::string& name) { saveShot(name, screenshot()); }

void Harness::saveShot(const std::string& name, const Image& image) {
  const fs::path path = buildFolder() / "shots" / (name + ".jpg");
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << image.encode(Image::Format::Jpeg).value();
}

std::string Harness::writeFile(const std::string& name, const std::string& bytes) {
  const fs::path path = scratch_ + name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return name;
}

std::string Harness::writePicture(const std::string& name, const Image& image) {
  return writeFile(name, image.encode(name.ends_with(".jpg") ? Image::Format::Jpeg : Image::Format::Png).value());
}

std::string Harness::writePicture(const std::string& name, Size size, Color color) {
  return writePicture(name, Image(size.width, size.height, color));
}

// Mirrors the asset tree with links and swaps one of them for a damaged file. The bytes come from
// the original tree and the mirror is rebuilt, so a second call undoes the damage of the first.
bool Harness::spoilAsset(const std::string& name, Damage damage) {
  const fs::path original = findAssetRoot(), copy = scratch_ + "assets";
  const std::optional<std::string> bytes = readFile(original / name);
  if (!bytes) return false;
  fs::remove_all(copy);
  fs::create_directory(copy);
  // The iterator yields a folder before its contents, so the parent of each link exists by then.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(original)) {
    const fs::path twin = copy / entry.path().lexically_relative(original);
    if (entry.is_directory())
      fs::create_directory(twin);
    else
      fs::create_symlink(entry.path(), twin);
  }
  // The link has to go before the write, which would otherwise follow it and overwrite the real
  // asset.
  fs::remove(copy / name);
  if (damage != Damage::Missing)
    writeFile("assets/" + name, bytes->substr(0, damage == Damage::Half ? bytes->size() / 2 : 0));
  files().setAssetRoot(copy);
  return true;
}

// A line that contains the text twice counts once, and takeFailures does not remove lines from
// this log.
int Harness::timesLogged(const std::string& text) const {
  return std::ranges::count_if(log_, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace engine
