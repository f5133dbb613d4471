/*
 * Keeps named values in memory and carries them to and from a JSON file. open() starts from
 * nothing, remembers the path and fills the values through parse(). set() marks a real change, and
 * flush() writes only when there is one.
 */
#include "engine/platform/Settings.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

using nlohmann::json;

// Integers are tested before numbers in general, which include them. Null, arrays and objects give
// a null value, which parse() drops.
Value fromJson(const json& stored) {
  if (stored.is_boolean()) return stored.get<bool>();
  if (stored.is_number_integer()) return Value(stored.get<double>()).asInt();
  if (stored.is_number()) return stored.get<double>();
  if (stored.is_string()) return stored.get<std::string>();
  return {};
}

struct ToJson {
  json operator()(std::monostate) const { return nullptr; }
  json operator()(const auto& content) const { return content; }
};

}  // namespace

Settings& settings() { return lasting<Settings>(); }

// A missing file is no error: the values stay empty and callers get their fallbacks.
void Settings::open(const std::string& path) {
  *this = {};
  path_ = path;
  if (::access(path.c_str(), F_OK) != 0) return;
  if (const auto text = readFile(path); text && parse(*text)) return;
  const std::string aside = path + ".damaged";
  // Moved away, the damaged text survives the next flush(), which writes a new file at the old
  // path.
  std::rename(path.c_str(), aside.c_str());
  logError("The settings cannot be read, so the defaults apply. The file is set aside as \"%s\"", aside.c_str());
}

bool Settings::parse(const std::string& text) {
  values_.clear();
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // fails the next test.
  const json stored = json::parse(text, nullptr, false);
  if (!stored.is_object()) return false;
  for (const auto& [key, entry] : stored.items())
    if (Value value = fromJson(entry); !value.isNull()) values_[key] = std::move(value);
  return true;
}

bool Settings::flush() {
  if (!changed_ || path_.empty()) return true;
  json stored = json::object();
  for (const auto& [key, value] : values_) stored[key] = std::visit(ToJson(), value.content());
  // The mark stays set after a failure, so the next flush() tries again. Invalid UTF-8 is
  // replaced, where the default would throw.
  changed_ = !writeFileAtomically(path_, stored.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
  if (changed_) logError("Cannot write the settings to \"%s\"", path_.c_str());
  return !changed_;
}

Value Settings::get(const std::string& key, const Value& fallback) const {
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : fallback;
}

void Settings::set(const std::string& key, const Value& value) {
  // A new key is compared with the null value that the lookup has just inserted; storing an equal
  // value again leaves the mark alone.
  changed_ |= std::exchange(values_[key], value) != value;
}

}  // namespace engine
