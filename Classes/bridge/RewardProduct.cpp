/*
 * Collects the table rows of one reward and tests items against them. insertImg sends a row to
 * links_ when checkPkgIndex can split it as a list, and otherwise to ranges_ under its image key;
 * isInRewardRange then looks at ranges_ alone.
 */
#include "Classes/bridge/RewardProduct.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "Classes/util/StringHelper.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// Read as C's atoi reads: blanks skipped, then a sign and digits; whatever follows them is ignored.
int readPosition(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\n\v\f\r");
  if (first == text.npos) return 0;
  text.remove_prefix(first);
  // from_chars takes a minus but no plus, so the plus is removed here. Without the second test
  // "+-3" would read as -3.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return 0;
  }
  // Stays 0 when no digits follow or the number overflows, and RewardManager finds no entry at
  // position 0.
  int position = 0;
  std::from_chars(text.data(), text.data() + text.size(), position);
  return position;
}

}  // namespace

void RewardProduct::insertImg(const std::string& imgName, RewardRange range) {
  if (!checkPkgIndex(imgName)) ranges_[imgName].push_back(range);
}

bool RewardProduct::checkPkgIndex(const std::string& imgName) {
  std::vector<std::string> positions;
  if (!StringHelper::splitWithForm(imgName, &positions)) return false;
  for (const std::string& position : positions) links_.push_back(readPosition(position));
  return true;
}

bool RewardProduct::isInRewardRange(const std::string& key, long index) const {
  const auto covers = [item = static_cast<float>(index)](RewardRange range) {
    return range.first <= item && item <= range.last;
  };
  // hasImg comes first because at() throws for an unknown key. One matching range suffices: with
  // {1,3} and {8,9}, item 8 is covered and item 5 is not.
  return hasImg(key) && std::ranges::any_of(ranges_.at(key), covers);
}

void RewardProduct::printProductInfos() const {
  std::string links;
  for (const int position : links_) links += format(" %d", position);
  logInfo("reward %s links%s", id_.c_str(), links.empty() ? " none" : links.c_str());

  for (const auto& [key, ranges] : ranges_) {
    std::string line = "  " + key;
    for (const RewardRange range : ranges) line += format(" {%.0f,%.0f}", range.first, range.last);
    logInfo("%s", line.c_str());
  }
}

}  // namespace game
