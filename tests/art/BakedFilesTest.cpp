/*
 * Tries the engine's loaders on the baked assets. Each test hands an extension and a create() call
 * to expectEachLoads(), which walks the asset root and expects a node for each match. A file that
 * gives null is reported by its path, and the walk goes on to the next.
 */
#include <filesystem>

#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Files.h"
#include "engine/rig/Armature.h"
#include "engine/rig/Skeleton.h"
#include "engine/ui/Layout.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// What the writers in art/ make, the engine must read, with every picture that it names.
class BakedFilesTest : public EngineTest {
 protected:
  void expectEachLoads(const std::string& extension, const std::function<Node*(std::filesystem::path)>& load) {
    for (const char* folder : {"content/", "ui/"}) files().addSearchPath(folder);
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files().assetRoot())) {
      if (entry.path().extension() != extension) continue;
      ++found;
      EXPECT_NE(load(entry.path()), nullptr) << entry.path();
    }
    // Without this, a wrong root or a mistyped extension would pass with nothing loaded.
    EXPECT_GT(found, 0);
  }
};

TEST_F(BakedFilesTest, LayoutsLoad) {
  expectEachLoads(".csb", [](auto path) { return Layout::create(path); });
}

TEST_F(BakedFilesTest, ArmaturesLoad) {
  // The armature's name is taken from its file: hero.ExportJson must hold one called hero.
  expectEachLoads(".ExportJson", [](auto path) { return Armature::create(path, path.stem()); });
}

TEST_F(BakedFilesTest, SkeletonsLoad) {
  // The search goes by atlas, and the skeleton must lie beside it as skeleton.json.
  expectEachLoads(".atlas", [](auto atlas) { return Skeleton::create(atlas.parent_path() / "skeleton.json", atlas); });
}

TEST_F(BakedFilesTest, ParticlesLoad) {
  expectEachLoads(".plist", [](auto path) { return ParticleSystem::create(path); });
}

}  // namespace
}  // namespace engine
