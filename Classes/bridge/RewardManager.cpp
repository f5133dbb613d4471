/*
 * Reads the reward table from a CSV file and answers which items are open, by joining its ranges
 * with the earned flags in the settings. initReward empties products_ and csvParse fills it; the
 * order of that list matters, since links and index arguments are positions in it. Earning runs
 * from rewardById or rewardByIndex into earn, which follows links and stores a flag for each entry
 * it reaches. Replacing the table leaves those flags alone.
 */
#include "Classes/bridge/RewardManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "Classes/util/CSVParse.h"
#include "Classes/util/StringHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace game {
namespace {

// A number with nothing but blanks around it.
std::optional<float> readBound(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return std::nullopt;
  // Cuts " 12 " down to "12", because from_chars accepts no blanks in front.
  text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
  float bound = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bound);
  // The end test refuses trailing text, so "12x" is no number rather than 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return bound;
}

// Anything but a pair of two numbers covers no item.
RewardRange parseRange(const std::string& cell) {
  std::vector<std::string> bounds;
  if (!StringHelper::splitWithForm(cell, &bounds) || bounds.size() != 2) return {};
  const std::optional<float> first = readBound(bounds[0]), last = readBound(bounds[1]);
  if (!first || !last) return {};
  return {*first, *last};
}

void storeEarned(const std::string& id, bool earned) {
  settings().set(id, earned);
  settings().flush();
}

}  // namespace

void RewardManager::initReward(const std::string& path) {
  if (!products_.empty()) logInfo("old reward information will be cleared.");
  // Cleared before loading, so a failed load leaves an empty table and not the old one.
  products_.clear();
  if (const CSVParse* table = CSVParse::create(path)) {
    table->reportIfCutOff(path);
    csvParse(table);
  } else {
    logError("csv file has some problems.");
  }
}

void RewardManager::csvParse(const CSVParse* table) {
  for (unsigned row = 1; row < table->getRows(); ++row) {
    const std::string id = table->getDatas(row, REWARD_ID);
    if (id.empty()) continue;
    // Rows that repeat an id extend the same entry; only a new id takes the next position.
    if (!findProduct(id)) products_.push_back(RewardProduct::create(id));
    findProduct(id)->insertImg(table->getDatas(row, REWARD_IMG_NAME), parseRange(table->getDatas(row, REWARD_RANGE)));
  }
}

bool RewardManager::isRewarded(const std::string& key, long index) const {
  bool covered = false;
  for (const auto& product : products_) {
    if (!product->isInRewardRange(key, index)) continue;
    // One earned entry is enough. If A and B both cover item 4 and only B is earned, the loop
    // passes A and answers true at B; with neither earned, covered is true and the answer is
    // false.
    if (isPackageRewarded(product->getRewardId())) return true;
    covered = true;
  }
  return !covered;
}

bool RewardManager::isPackageRewarded(const std::string& id) const { return settings().getBool(id); }

bool RewardManager::isPackageRewarded(int index) const {
  const RewardProduct* product = productAt(index);
  return !product || isPackageRewarded(product->getRewardId());
}

void RewardManager::getAllRewardedId(std::vector<std::string>* ids) const {
  for (const auto& product : products_)
    if (isPackageRewarded(product->getRewardId())) ids->push_back(product->getRewardId());
}

void RewardManager::rewardById(const std::string& id) {
  const RewardProduct* product = findProduct(id);
  if (!product) return logError("No Reward Prouct id named %s", id.c_str());
  std::vector<const RewardProduct*> visited;
  earn(*product, visited);
}

void RewardManager::rewardByIndex(int index) {
  const RewardProduct* product = productAt(index);
  if (!product) return logError("invalid package index.");
  rewardById(product->getRewardId());
}

void RewardManager::earn(const RewardProduct& product, std::vector<const RewardProduct*>& visited) {
  // Links may lead in a circle.
  if (std::ranges::count(visited, &product)) return;
  visited.push_back(&product);

  // Links come first, so an entry is stored after those it leads to. If 1 and 2 link to each
  // other, rewarding 1 visits 2, finds 1 already visited, stores 2 and then 1.
  for (const int link : product.getLinks()) {
    if (const RewardProduct* linked = productAt(link)) {
      earn(*linked, visited);
    } else {
      logError("invalid pkg index.");
    }
  }
  storeEarned(product.getRewardId(), true);
}

// Only this flag is cleared; the entries it links to keep theirs.
void RewardManager::unRewardById(const std::string& id) { storeEarned(id, false); }

RewardProduct* RewardManager::findProduct(const std::string& id) const {
  const auto found = std::ranges::find(products_, id, &RewardProduct::getRewardId);
  return found == products_.end() ? nullptr : found->get();
}

RewardProduct* RewardManager::findProductByName(const std::string& key) const {
  const auto found = std::ranges::find_if(products_, [&](const auto& product) { return product->hasImg(key); });
  return found == products_.end() ? nullptr : found->get();
}

RewardProduct* RewardManager::productAt(int index) const {
  // Position 1 is products_[0]; 0, negative numbers and positions past the size give null.
  return index >= 1 && index <= std::ssize(products_) ? products_[index - 1].get() : nullptr;
}

void RewardManager::printProductInfos() const {
  for (const auto& product : products_) product->printProductInfos();
}

}  // namespace game
