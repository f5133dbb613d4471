#pragma once

#include "Classes/util/StringHelper.h"

namespace game {

// StringHelper for callers that pass the list by reference.
class KMVFrameWorkHelper {
 public:
  static void split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
    StringHelper::split(text, separator, &pieces);
  }

  static bool splitWithForm(std::string_view text, std::vector<std::string>& items) {
    return StringHelper::splitWithForm(text, &items);
  }
};

}  // namespace game
