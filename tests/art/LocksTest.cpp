#include <filesystem>
#include <map>
#include <set>

#include "Classes/bridge/RewardManager.h"
#include "Classes/scene/common/VideoUnlock.h"
#include "Classes/util/CSVParse.h"
#include "engine/platform/Files.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

// What the baked assets offer the player, whichever screen it belongs to.
struct Offer {
  // Home and the photo booth ask for one fixed id, whichever of their four women was touched.
  static constexpr int kWomen = 4;
  std::map<std::string, std::string> fixedIds{{"model", "model2"}, {"photoman", "photoman1"}};
  std::map<std::string, int> itemCounts{{"model", kWomen}, {"photoman", kWomen}};
  std::vector<std::string> toolTags;

  Offer() {
    for (const std::filesystem::path path : std::filesystem::recursive_directory_iterator(files().assetRoot())) {
      if (path.filename() == "icon") {
        int& count = itemCounts[path.parent_path().filename()];
        count = std::max(count, files().countIn(path));
      }
      const CSVParse* table = path.extension() == ".csv" ? CSVParse::create(path) : nullptr;
      if (!table || table->findColsData(0, "tag") < 0) continue;
      for (unsigned row = 1; row < table->getRows(); ++row) {
        if (*table->getDatas(row, "tag")) toolTags.push_back(table->getDatas(row, "tag"));
      }
    }
  }

  // The id that a scene has earned when the video for this item is over.
  std::string idOf(const std::string& category, int index) const {
    return fixedIds.contains(category) ? fixedIds.at(category) : category + std::to_string(index);
  }
};

using LocksTest = GameTest;

// Otherwise a video would play and unlock nothing.
TEST_F(LocksTest, EveryLockIsOpenedByTheIdThatItsSceneEarns) {
  launch();
  const Offer offer;
  RewardManager& rewards = *RewardManager::getInstance();
  std::set<std::string> keys;
  const auto expectOpens = [&](const std::string& id, const std::function<bool()>& isLocked) {
    if (!isLocked()) return;
    rewards.rewardById(id);
    EXPECT_FALSE(isLocked()) << id;
    rewards.unRewardById(id);
    keys.insert(id);
  };

  for (const std::string& tag : offer.toolTags) {
    EXPECT_FALSE(keys.contains(tag)) << tag << " locks two tools, and one would keep its badge";
    expectOpens(tag, [&] { return VideoUnlock::isToolLocked(tag); });
  }
  for (const auto& [category, count] : offer.itemCounts) {
    EXPECT_FALSE(VideoUnlock::isItemLocked(category, 1)) << category;
    for (int index = 1; index <= count; ++index) {
      expectOpens(offer.idOf(category, index), [&] { return VideoUnlock::isItemLocked(category, index); });
    }
  }

  // Every row has been a key, so no lock can have escaped the search.
  const CSVParse* table = CSVParse::create("config/REWInfo.csv");
  ASSERT_TRUE(table && table->getRows() > 1);
  for (unsigned row = 1; row < table->getRows(); ++row) {
    EXPECT_TRUE(keys.contains(table->getDatas(row, REWARD_ID))) << table->getDatas(row, REWARD_ID) << " opens nothing";
  }
}

}  // namespace
}  // namespace game
