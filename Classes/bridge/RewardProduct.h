#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/util/Prelude.h"
#include "engine/core/Ref.h"

namespace game {

// Item numbers from `first` to `last`, both included. Items count from 1, so the default covers none.
struct RewardRange {
  float first = 0;
  float last = 0;
};

// What one reward id unlocks: ranges of items by image key, and other entries of the reward table.
class RewardProduct : public Ref {
 public:
  static RewardProduct* create(const std::string& id) { return autorelease(makeRef<RewardProduct>(id)); }
  explicit RewardProduct(std::string id) : id_(std::move(id)) {}

  const std::string& getRewardId() const { return id_; }
  // Positions in the table's list of entries, from 1.
  const std::vector<int>& getLinks() const { return links_; }

  // Adds a row of the table. `imgName` is an image key, or a list of links such as "{2,5}", which has no range.
  void insertImg(const std::string& imgName, RewardRange range);
  // Takes the links of `imgName`; false when it is not a list.
  bool checkPkgIndex(const std::string& imgName);

  bool hasImg(const std::string& key) const { return ranges_.contains(key); }
  bool isInRewardRange(const std::string& key, long index) const;

  void printProductInfos() const;

 private:
  std::string id_;
  std::map<std::string, std::vector<RewardRange>> ranges_;
  std::vector<int> links_;
};

}  // namespace game
