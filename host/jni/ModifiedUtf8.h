#pragma once

#include <string>
#include <string_view>

namespace game {

// Recodes UTF-8 as the JVM wants it: NUL in two bytes, and characters beyond U+FFFF as two surrogates. Text that came
// from the JVM passes unchanged, and a byte that belongs to no character becomes U+FFFD.
std::string toModifiedUtf8(std::string_view text);

}  // namespace game
