#pragma once

#include <map>
#include <string>

#include "engine/core/Value.h"

namespace engine {

// The values that outlast a run.
class Settings {
 public:
  // Reads the file that flush() will write. One that makes no sense is set aside, and the defaults apply.
  void open(const std::string& path);
  // Takes the values of a settings file's text; false, leaving none, when it makes no sense.
  bool parse(const std::string& text);
  // False when the file could not be written; the earlier one then survives.
  bool flush();

  Value get(const std::string& key, const Value& fallback = {}) const;
  bool getBool(const std::string& key, bool fallback = false) const { return get(key, fallback).asBool(); }
  int getInt(const std::string& key, int fallback = 0) const { return get(key, fallback).asInt(); }
  float getFloat(const std::string& key, float fallback = 0) const { return get(key, fallback).asFloat(); }
  void set(const std::string& key, const Value& value);

 private:
  std::string path_;
  std::map<std::string, Value> values_;
  bool changed_ = false;
};

Settings& settings();

}  // namespace engine
