#pragma once

#include <map>
#include <string>

#include "Classes/util/Prelude.h"
#include "engine/core/Value.h"

namespace game {

// Values under a group and a key, kept only as long as this object.
class DataManager {
 public:
  // Pairs that give the same final key share one value.
  static std::string formatFinalKey(const std::string& group, const std::string& key) { return group + "_" + key; }

  bool isDataExist(const std::string& group, const std::string& key) const;
  void insertDataOverrideOriginData(const std::string& group, const std::string& key, const Value& value);
  void insertDataNotOverrideOriginData(const std::string& group, const std::string& key, const Value& value);
  // A null value when nothing is stored.
  Value getData(const std::string& group, const std::string& key) const;

 private:
  std::map<std::string, Value> values_;
};

}  // namespace game
