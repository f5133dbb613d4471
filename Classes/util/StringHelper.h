#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class StringHelper {
 public:
  // Appends the pieces of `text` between occurrences of `separator`: always at least one, empty ones included.
  static void split(std::string_view text, std::string_view separator, std::vector<std::string>* pieces);

  // Appends the items of a list written as "{a,b,c}". False, with nothing appended, when `text` holds no such list.
  static bool splitWithForm(std::string_view text, std::vector<std::string>* items);
};

}  // namespace game
