/*
 * Checks that saved data survives restarts, a full disk, damaged files and a killed process.
 * Values go through the shared settings or straight to a file, and a newly opened Settings object
 * or a plain read then shows what really reached the disk.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FullDisk.h"

namespace engine {
namespace {

class StorageTest : public EngineTest {
 protected:
  // Stands in for a restart: nothing held in memory by the shared settings can reach this object.
  Settings reopened() const {
    Settings fresh;
    fresh.open(path_);
    return fresh;
  }

  const std::string path_ = scratchFolder() + "settings.json";
};

TEST_F(StorageTest, SettingsSurviveARestartAndAFullDiskKeepsTheOldOnes) {
  settings().set("on", true);
  settings().set("volume", 0.25f);
  settings().set("day", 41);
  ASSERT_TRUE(settings().flush());
  {
    const FullDisk full;
    // The new value stays in memory after the failed flush, so the later flush can write it
    // without another set.
    settings().set("day", 42);
    EXPECT_FALSE(settings().flush());
    EXPECT_FALSE(Image(64, 64).save(scratchFolder() + "photo.jpg", Image::Format::Jpeg));
  }
  // Two writes failed, yet one failure is recorded.
  EXPECT_EQ(takeFailures().size(), 1u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratchFolder()), {}), 1) << "a partial file is left";
  EXPECT_TRUE(reopened().getBool("on"));
  EXPECT_EQ(reopened().getFloat("volume"), 0.25f);
  EXPECT_EQ(reopened().getInt("day"), 41);
  EXPECT_EQ(reopened().getInt("unknown", 7), 7);

  EXPECT_TRUE(settings().flush());
  EXPECT_EQ(reopened().getInt("day"), 42);
}

TEST_F(StorageTest, UnreadableSettingsAreSetAside) {
  // Empty, cut short, and valid JSON of the wrong kind. Each falls back to the default and keeps
  // its text under the other name.
  for (const char* text : {"", "{\"day\": 4", "[1]"}) {
    writeFile("settings.json", text);
    EXPECT_EQ(reopened().getInt("day", 7), 7);
    EXPECT_EQ(readFile(path_ + ".damaged"), text);
    EXPECT_EQ(takeFailures().size(), 1u);
  }
}

TEST_F(StorageTest, AProcessKilledWhileWritingLeavesTheOldFileOrTheNew) {
  const std::string versions[] = {std::string(1 << 20, 'a'), std::string(1 << 19, 'b')};
  // A writer killed at once must still leave a whole file to find.
  ASSERT_TRUE(writeFileAtomically(path_, versions[0]));
  for (int microseconds = 0; microseconds < 30'000; microseconds += 700) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // The child never leaves this loop, so it cannot go on into the rest of the test run.
    if (writer == 0)
      for (size_t round = 0;; ++round) writeFileAtomically(path_, versions[round % 2]);
    usleep(microseconds);
    kill(writer, SIGKILL);
    // Waits until the writer is gone, so the file no longer changes while it is read.
    waitpid(writer, nullptr, 0);
    const auto found = readFile(path_);
    ASSERT_TRUE(found == versions[0] || found == versions[1]) << "killed after " << microseconds << " us";
  }
}

}  // namespace
}  // namespace engine
