#pragma once

#include "Classes/bridge/RewardProduct.h"
#include "Classes/util/Service.h"

namespace game {

class CSVParse;

inline constexpr const char* REWARD_ID = "RewardId";
inline constexpr const char* REWARD_IMG_NAME = "ImgName";
inline constexpr const char* REWARD_RANGE = "Range";

// Knows which items wait behind a rewarded video. What has been earned lives in the settings, one flag per reward id.
// Entries and items count from 1; entries in the order in which their ids first appear in the table.
class RewardManager final : public Service<RewardManager> {
 public:
  // Replaces the table. Without one nothing is locked.
  void initReward(const std::string& path);
  void csvParse(const CSVParse* table);

  // Whether the item may be used: no entry covers it, or one that does has been earned.
  bool isRewarded(const std::string& key, long index) const;
  // The stored flag, whether or not the table knows the id.
  bool isPackageRewarded(const std::string& id) const;
  // True for a position that holds no entry.
  bool isPackageRewarded(int index) const;
  // Appends the earned ids of the table.
  void getAllRewardedId(std::vector<std::string>* ids) const;

  // These earn the entry and all that it links to.
  void rewardById(const std::string& id);
  void rewardByIndex(int index);
  void unRewardById(const std::string& id);

  // The reward that the video now being asked for is to pay.
  void setRewardId(const std::string& id) { pendingId_ = id; }

  RewardProduct* findProduct(const std::string& id) const;
  // The first entry that has ranges for an image key.
  RewardProduct* findProductByName(const std::string& key) const;
  void printProductInfos() const;

 private:
  RewardProduct* productAt(int index) const;
  void earn(const RewardProduct& product, std::vector<const RewardProduct*>& visited);

  std::string pendingId_;
  std::vector<RefPtr<RewardProduct>> products_;
};

}  // namespace game
