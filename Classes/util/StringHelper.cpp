/*
 * Cuts text at a separator and reads brace-enclosed lists by the same means.
 */
#include "Classes/util/StringHelper.h"

namespace game {

void StringHelper::split(std::string_view text, std::string_view separator, std::vector<std::string>* pieces) {
  // An empty separator would match everywhere without consuming text, so the whole text becomes
  // one piece. With a comma, "a,,b" gives "a", "" and "b".
  while (!separator.empty()) {
    const size_t end = text.find(separator);
    if (end == text.npos) break;
    pieces->emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces->emplace_back(text);
}

bool StringHelper::splitWithForm(std::string_view text, std::vector<std::string>* items) {
  const size_t open = text.find('{');
  const size_t close = text.find('}');
  // A closing brace ahead of the opening one is refused, which also keeps the length below from
  // wrapping around.
  if (open == text.npos || close == text.npos || close < open) return false;

  const std::string_view list = text.substr(open + 1, close - open - 1);
  if (list.empty() || list.find('{') != list.npos) return false;
  split(list, ",", items);
  return true;
}

}  // namespace game
