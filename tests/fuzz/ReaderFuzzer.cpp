// The libFuzzer target of every reader of text files; $READER names the one to try. What a reader accepts is also run.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "Classes/util/CSVParse.h"
#include "engine/core/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/rig/Armature.h"
#include "engine/rig/Skeleton.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

namespace game {
namespace {

// The bytes as a file in memory, good until the next call.
std::string asFile(std::string_view bytes) {
  // One file serves every call, so a long run does not use up descriptors. The path is therefore
  // the same each time.
  static const int file = memfd_create("fuzzed", 0);
  // Emptied first, or a shorter input would keep the tail of the one before. A failure here is the
  // harness's own, so it stops at once.
  if (ftruncate(file, 0) != 0 || pwrite(file, bytes.data(), bytes.size(), 0) < 0) std::abort();
  return format("/proc/self/fd/%d", file);
}

void run(Node* node) {
  // The overlay is stepped and drawn although no scene is running.
  director().overlay().addChild(node);
  for (int frame = 0; frame < 3; ++frame) {
    director().step();
    director().draw({{0, 0}, director().getFrameSize()});
  }
}

void readTable(std::string_view text) {
  const CSVParse* table = CSVParse::create(asFile(text));
  // Goes one row past the count, so a row that does not exist is asked for too. The keys come from
  // the table's own cells.
  for (unsigned row = 0; table && row <= table->getRows(); ++row) table->getDatas(row, table->getData(0, row % 4));
}

void readSettings(std::string_view text) {
  Settings read;
  read.parse(std::string(text));
  // Takes each value through text and a number and stores it again, whatever type the input gave
  // it.
  for (const char* key : {"Day", "BgVolume", "AllAudio"}) read.set(key, Value(read.get(key).asString()).asInt());
}

void readLayout(std::string_view text) {
  Layout* layout = Layout::parse(text, "fuzzed");
  if (!layout) return;
  // Not the size of the frame, so that pins and stretches have something to do.
  layout->fitTo({720, 1424});
  for (const char* animation : {"in", "standby"}) layout->getTimeline()->play(animation);
  run(layout);
}

void readArmature(std::string_view text) {
  // Read once from memory to learn the name under which the armature is then created from the
  // file.
  const auto data = ArmatureData::parse(text, "fuzzed");
  if (!data) return;
  const std::string path = asFile(text);
  if (Armature* armature = Armature::create(path, data->name)) {
    armature->play(0);
    run(armature);
  }
  // The next input comes under the same path and must not meet this one's data.
  armatures().unload(path);
}

// The input is an atlas, a zero byte and a skeleton.
void readSkeleton(std::string_view text) {
  // Without a zero byte this is npos: the atlas gets the whole text, and npos + 1 wraps to 0, so
  // the skeleton gets the whole text too.
  const size_t split = text.find('\0');
  const auto atlas = Atlas::parse(text.substr(0, split), "animation/home/model_1/skeleton.atlas");
  // The skeleton's reader needs an atlas, so it is tried only if the first part was accepted.
  auto data = atlas ? SkeletonData::parse(text.substr(split + 1), "fuzzed", *atlas) : std::nullopt;
  if (!data) return;
  Skeleton* skeleton = Skeleton::create(std::move(*data));
  skeleton->play("01", true);
  run(skeleton);
}

void readParticles(std::string_view text) {
  // The recipe is moved out, as it is not needed after this.
  if (auto recipe = ParticleRecipe::parse(text, "fuzzed")) run(ParticleSystem::create(std::move(*recipe)));
}

auto start() {
  const std::map<std::string, void (*)(std::string_view)> readers = {
      {"csv", readTable},         {"settings", readSettings}, {"layout", readLayout},
      {"armature", readArmature}, {"skeleton", readSkeleton}, {"particles", readParticles}};
  files().setAssetRoot(findAssetRoot());
  for (const char* folder : {"content", "ui"}) files().addSearchPath(folder);
  director().setFrameSize({640, 960});
  const char* name = std::getenv("READER");
  // A missing or unknown name throws here, which ends the run before it tries anything.
  return readers.at(name ? name : "");
}

}  // namespace
}  // namespace game

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Set up in the first call only; the choice of reader then holds for the whole process.
  static const auto read = game::start();
  // The bytes are not zero-terminated, so the readers get them as a view with a length.
  read({reinterpret_cast<const char*>(data), size});
  // Drops the nodes that this input left on the overlay, so that each input starts from an empty
  // stage.
  engine::director().shutDown();
  return 0;
}
