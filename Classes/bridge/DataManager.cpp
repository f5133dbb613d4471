/*
 * Keeps values in one map under a key joined from group and key, with a choice of replacing or
 * keeping an earlier value. For example, group "a_b" with key "c" and group "a" with key "b_c"
 * both become "a_b_c".
 */
#include "Classes/bridge/DataManager.h"

#include "engine/core/Log.h"

namespace game {

bool DataManager::isDataExist(const std::string& group, const std::string& key) const {
  return values_.contains(formatFinalKey(group, key));
}

void DataManager::insertDataOverrideOriginData(const std::string& group, const std::string& key, const Value& value) {
  values_[formatFinalKey(group, key)] = value;
}

void DataManager::insertDataNotOverrideOriginData(const std::string& group, const std::string& key,
                                                  const Value& value) {
  // Leaves an existing value untouched and returns its entry.
  const auto [entry, inserted] = values_.try_emplace(formatFinalKey(group, key), value);
  if (inserted) return;
  logInfo("%s : warning, data already exist for key:%s, you choose not override, so insert failed", __func__,
          entry->first.c_str());
}

Value DataManager::getData(const std::string& group, const std::string& key) const {
  const std::string finalKey = formatFinalKey(group, key);
  if (const auto entry = values_.find(finalKey); entry != values_.end()) return entry->second;
  // A stored null looks the same to the caller; isDataExist tells them apart.
  logInfo("%s : warning, data not found for the key:%s", __func__, finalKey.c_str());
  return {};
}

}  // namespace game
