/*
 * Tests the file helpers and the saving of photos against real folders in a scratch directory.
 * AlbumTest fixes the clock, because photo names are made from the time, and ScriptedHost supplies
 * the storage root. The save tests cover name clashes, a missing root and a write that fails
 * halfway.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "Classes/bridge/FileUtility.h"
#include "Classes/bridge/KMVInternalLibManager.h"
#include "Classes/depends/component/internal/QFSystemFunction.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedHost.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// Gives bare names in a set, since directory_iterator promises no order.
Names namesIn(const std::string& folder) {
  Names names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

using FileUtilityTest = EngineTest;

TEST_F(FileUtilityTest, CreateDirectoryIsTrueOnlyWhenADirectoryIsThere) {
  const std::string folder = scratchFolder() + "album";
  EXPECT_TRUE(FileUtility::createDirectory(folder));
  EXPECT_TRUE(FileUtility::createDirectory(folder));
  // Only the last folder of a path is made, so a missing parent is a failure.
  EXPECT_FALSE(FileUtility::createDirectory(folder + "/no/parent"));
  ASSERT_TRUE(FileUtility::createFile(folder + "/file"));
  EXPECT_FALSE(FileUtility::createDirectory(folder + "/file"));
}

TEST_F(FileUtilityTest, RemoveDirEmptiesAFolderWithoutFollowingLinks) {
  const std::string folder = scratchFolder() + "album", kept = scratchFolder() + "kept";
  fs::create_directories(folder + "/deep/deeper");
  fs::create_directories(kept);
  FileUtility::createFile(folder + "/deep/deeper/photo");
  FileUtility::createFile(kept + "/photo");
  fs::create_directory_symlink(kept, folder + "/link");

  EXPECT_TRUE(FileUtility::removeDir(folder));
  // The folder itself must remain, or namesIn() would throw here.
  EXPECT_EQ(namesIn(folder), Names{});
  // The link was deleted, but not the photo in the folder that it points to.
  EXPECT_TRUE(FileUtility::isFileExist(kept + "/photo"));
}

TEST_F(FileUtilityTest, RemoveDirAdmitsWhatItCouldNotDelete) {
  EXPECT_FALSE(FileUtility::removeDir(scratchFolder() + "missing"));
  // Not even the superuser can delete these.
  EXPECT_FALSE(FileUtility::removeDir("/proc/self/fdinfo"));
  EXPECT_FALSE(FileUtility::removeDir("/proc/self/status"));
}

TEST_F(FileUtilityTest, JoinsAndCutsPathsOfAnyLength) {
  // Longer than the 4096 bytes of PATH_MAX on Linux, so a fixed buffer of that size would not do.
  const std::string longName(5000, 'n');
  EXPECT_EQ(FileUtility::getFilePath("/a", longName), "/a/" + longName);
  EXPECT_EQ(FileUtility::getFilePath("/a/", "b"), "/a/b");
  EXPECT_EQ(FileUtility::getFileDirectory("/a/b"), "/a");
  for (const char* whole : {"", "name", "/b", "a/b"}) EXPECT_EQ(FileUtility::getFileDirectory(whole), whole);
}

class AlbumTest : public EngineTest {
 protected:
  AlbumTest() {
    std::tm morning{};
    strptime("2016-07-05 09:03:07", "%F %T", &morning);
    // strptime leaves this field alone. With -1, mktime works out daylight saving itself, and the
    // clock shows 09:03:07 in local time.
    morning.tm_isdst = -1;
    clock().setCalendarSeconds(std::mktime(&morning));
  }

  bool save() {
    std::optional<bool> saved;
    KMVInternalLibManager::getInstance()->saveToAlbum(
        &photo, [&](bool result) { saved = result; }, "Album");
    // Throws if the callback has not run, so the save must answer before saveToAlbum() returns.
    return saved.value();
  }

  ScriptedHost host{scratchFolder()};
  const std::string album = scratchFolder() + "Album";
  Image photo{64, 64, Color{255, 92, 158}};
};

TEST_F(AlbumTest, PhotosOfOneSecondNeverReplaceEachOther) {
  for (int shot = 0; shot < 3; ++shot) EXPECT_TRUE(save());
  const std::string stem = album + "/2016-07-05 09:03:07";
  EXPECT_EQ(host.photos(), (TextList{stem + ".jpg", stem + " (2).jpg", stem + " (3).jpg"}));
  // JPEG is lossy, so the pixel is compared only approximately.
  for (const std::string& path : host.photos()) EXPECT_TRUE(isNear(Image::load(path).value().at(9, 9), photo.at(9, 9)));
}

TEST_F(AlbumTest, WithoutAStorageRootNothingIsTouched) {
  host.storageRoot = "";
  EXPECT_FALSE(save());
  EXPECT_FALSE(fs::exists("/Album"));
}

TEST_F(AlbumTest, AFullDiskFailsTheSaveAndLeavesNoPieces) {
  // By default this signal ends the process when a write passes the size limit. Ignored, it lets
  // the write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops to 100 bytes; keeping the hard one lets the test raise it again.
  const rlimit nearlyFull{100, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  const bool saved = save();
  // Restored before the checks, so that the limit touches nothing but the save.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(saved);
  EXPECT_EQ(namesIn(album), Names{});
  takeFailures();
}

TEST_F(AlbumTest, TheOlderFacadeNamesPhotosByTheMillisecond) {
  // In milliseconds this is 5000000000250, which needs more than 32 bits, as do the whole seconds.
  // The second photo has the same time and gets " (2)".
  clock().setCalendarSeconds(5'000'000'000.25);
  for (int shot = 0; shot < 2; ++shot)
    QFSystemFunction().saveToAlbum(
        &photo, [](bool saved) { EXPECT_TRUE(saved); }, "Album");
  EXPECT_EQ(namesIn(album), (Names{"5000000000250.jpg", "5000000000250 (2).jpg"}));
  EXPECT_EQ(host.timesCalled("QFSystemFunction.refreshDCIM"), 0);
}

}  // namespace
}  // namespace game
