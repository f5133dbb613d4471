/*
 * Recodes text one character at a time: decodeFirst() reads the character at the front and its
 * length, and appendUnit() writes it back as one UTF-16 unit, or as two beyond U+FFFF. Malformed
 * input costs a single byte per round, so the loop keeps advancing and can resume at the next
 * valid character.
 */
#include "host/jni/ModifiedUtf8.h"

#include <bit>

namespace game {
namespace {

struct Decoded {
  char32_t character;
  size_t length;
};

constexpr Decoded kStrayByte{0xFFFD, 1};
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;

// The smallest character that needs two, three and four bytes.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, kFirstSupplementary};

Decoded decodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the length: 0xE2 is 1110'0010, so three bytes. None means ASCII, and
  // exactly one marks a continuation byte, which cannot start a character.
  const auto length = static_cast<size_t>(std::countl_one(lead));
  if (length == 0) return {lead, 1};
  if (length == 1 || length > 4 || length > text.size()) return kStrayByte;

  char32_t character = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kStrayByte;
    character = character << 6 | (byte & 0x3F);
  }
  // The two bytes C0 80 are overlong by the rules of UTF-8 but are how the JVM writes NUL, so they
  // are let through.
  const bool isTwoByteNul = length == 2 && character == 0;
  const bool isOverlong = character < kSmallestOfLength[length] && !isTwoByteNul;
  return isOverlong || character > kLastCharacter ? kStrayByte : Decoded{character, length};
}

void appendUnit(std::string& text, char32_t unit) {
  const auto append = [&text](char32_t byte) { text.push_back(static_cast<char>(byte)); };
  if (unit != 0 && unit < kSmallestOfLength[2]) return append(unit);

  if (unit < kSmallestOfLength[3]) {
    append(0xC0 | unit >> 6);
  } else {
    append(0xE0 | unit >> 12);
    append(0x80 | (unit >> 6 & 0x3F));
  }
  append(0x80 | (unit & 0x3F));
}

}  // namespace

std::string toModifiedUtf8(std::string_view text) {
  std::string recoded;
  while (!text.empty()) {
    const auto [character, length] = decodeFirst(text);
    text.remove_prefix(length);
    if (character < kFirstSupplementary) {
      appendUnit(recoded, character);
    } else {
      // U+1F600 gives the offset 0xF600, whose upper ten bits make 0xD83D and whose lower ten make
      // 0xDE00.
      const char32_t offset = character - kFirstSupplementary;
      appendUnit(recoded, kHighSurrogates + (offset >> 10));
      appendUnit(recoded, kLowSurrogates + (offset & 0x3FF));
    }
  }
  return recoded;
}

}  // namespace game
